# What the end-to-end runs share: a fresh HOME whose default printer is the
# queue, a display of its own, the program started in a working folder, and
# clicks, screenshots and waits. Sourced; expects $velmora, $queue, $shots.
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$shots"
work=$(mktemp -d)
export HOME=$work/home
mkdir -p "$HOME/.cups" "$work/run"
echo "Default $queue" >"$HOME/.cups/lpoptions"

# Xvfb picks a free display itself and says which once it is ready. It must
# not reset when its last client leaves: a client that connects during that
# reset is dropped ("could not connect to display"), and the readiness probe
# below is such a last client.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 -u "$fd" number || fail "Xvfb did not start"
exec {fd}>&-
export DISPLAY=:$number
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
answered=""
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && answered=yes && break; sleep 0.1; done
[ -n "$answered" ] || fail "the display :$number does not answer"
unset QT_QPA_PLATFORM

window=""
# start_app [FOLDER]: starts the program in the folder ($work/run unless
# given) and waits for its window; a program that ends first says why.
start_app() {
  (cd "${1:-$work/run}" && exec "$velmora" 2>"$work/app-stderr") &
  app=$!
  start_app_window && return
  kill -0 "$app" 2>/dev/null || fail "the program ended before its window showed: $(cat "$work/app-stderr")"
  fail "the window did not appear"
}
# Waits for the window of the program started as $app; fails when it does
# not show within 10 s or the program ends first.
start_app_window() {
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Tarnwick, Inc. Velmora$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -n "$window" ] || return 1
  sleep 0.5
}
# click X Y: a mouse click at a point of the window's client area.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.4
}
shot() { import -window root "$shots/$1.png"; }
# The colour of a pixel of the window, as "#RRGGBB".
pixel() {
  local x y
  eval "$(xdotool getwindowgeometry --shell "$window")"
  x=$((X + $1)) y=$((Y + $2))
  import -window root -crop "1x1+$x+$y" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

spool_files() { ls /var/spool/cups/d* 2>/dev/null | sort || true; }
# Waits for the job that the last click sent: prints its spool file (the PDF
# as the program sent it) once cups-pdf has written its own output too.
wait_job() {
  local before=$1 marker=$2 job="" out=""
  for _ in $(seq 150); do
    job=$(comm -13 <(echo "$before") <(spool_files) | tail -n 1)
    out=$(find /root/PDF /var/spool/cups-pdf/ANONYMOUS "$HOME/PDF" -name '*.pdf' -newer "$marker" 2>/dev/null | head -n 1 || true)
    [ -n "$job" ] && [ -n "$out" ] && break
    sleep 0.2
  done
  [ -n "$job" ] || fail "no print job reached the queue"
  [ -n "$out" ] || fail "the queue wrote no PDF into its output folder"
  sleep 0.5
  echo "$job $out"
}
pages() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }
crlf_lines() { tr -cd '\n' <"$1" | wc -c; }


# The id of a message box (captioned with the application's title) once one
# is shown, or nothing after a few seconds.
message_box() {
  for _ in $(seq 50); do
    local box
    box=$(xdotool search --onlyvisible --name '^velmora$' 2>/dev/null | head -n 1 || true)
    [ -n "$box" ] && { echo "$box"; return; }
    sleep 0.1
  done
}
# Closes the message box with Enter, as a user presses OK.
close_box() {
  xdotool windowfocus "$1" 2>/dev/null || true
  xdotool key Return
  for _ in $(seq 30); do
    xdotool search --onlyvisible --name '^velmora$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the message box did not close"
}
# Ends the program with Exit; it must end with code 0.
exit_app() {
  click 45 420
  local status=0
  wait "$app" || status=$?
  app=""
  [ "$status" = 0 ] || fail "the program ended with code $status"
}
