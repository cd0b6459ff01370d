#!/usr/bin/env bash
# End to end: the real program under Xvfb, printing to a CUPS PDF queue that is
# the user's default printer, driven with real clicks (xdotool) as a person
# would. Usage: run_e2e.sh VELMORA_EXECUTABLE SOURCE_DIR SHOTS_DIR
set -euo pipefail
velmora=$1
source_dir=$2
shots=$3
queue=${VELMORA_CUPS_QUEUE:?the test command sets VELMORA_CUPS_QUEUE}

fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$shots"
work=$(mktemp -d)
export HOME=$work/home
mkdir -p "$HOME/.cups" "$work/run"
echo "Default $queue" >"$HOME/.cups/lpoptions"

# Xvfb picks a free display itself and says which once it is ready.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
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
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM

window=""
start_app() {
  (cd "$work/run" && exec "$velmora") &
  app=$!
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Tarnwick, Inc. Velmora$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "the window did not appear"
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

# 1. Start-up and Print with the start-up settings: the year 2015 on one sheet.
start_app
shot 1-start
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (' || fail "the window has no icon"
[ "$(pixel 476 160)" = "#000000" ] || fail "the preview's frame is not drawn"
before=$(spool_files); marker=$work/m1; touch "$marker"; sleep 1
click 70 388
read -r job out < <(wait_job "$before" "$marker")
shot 2-printing
[ "$(pages "$out")" = 1 ] || fail "the queue's PDF has $(pages "$out") pages, not 1"
text=$(pdftotext "$job" -)
for month in JANUARY FEBRUARY MARCH APRIL MAY JUNE JULY AUGUST SEPTEMBER OCTOBER NOVEMBER DECEMBER; do
  [ "$(grep -o "\b$month 2015\b" <<<"$text" | wc -l)" = 1 ] || fail "$month 2015 is not printed once"
done
log=$HOME/_~Velmora.Txt
[ -f "$log" ] || fail "no year-on-page log in the home folder"
[ "$(crlf_lines "$log")" = 12 ] || fail "the year log has $(crlf_lines "$log") lines, not 12"
[ "$(head -n 1 "$log" | tr -d '\r')" = "$queue" ] || fail "the log names another printer"
pdftoppm -r 50 -png "$job" "$shots/year-sheet"

# 2. Continue, then "Month per Page" with only Jan and Mar.
click 68 420
[ "$(pixel 476 160)" = "#000000" ] || fail "Continue did not bring the settings back"
click 26 300       # Month per Page
click 280 184      # All off
click 280 200      # Jan
click 280 232      # Mar
shot 3-month-per-page
before=$(spool_files); marker=$work/m2; touch "$marker"; sleep 1
click 70 388
read -r job out < <(wait_job "$before" "$marker")
[ "$(pages "$out")" = 2 ] || fail "the month-per-page PDF has $(pages "$out") pages, not 2"
pdftotext -f 1 -l 1 "$job" - | grep -q 'JANUARY 2015' || fail "page 1 does not hold January"
pdftotext -f 2 -l 2 "$job" - | grep -q 'MARCH 2015' || fail "page 2 does not hold March"
pdftotext "$job" - | grep -q 'FEBRUARY' && fail "February was printed"
log=$work/run/_~Velmora.Txt
[ -f "$log" ] || fail "no month-per-page log in the working folder"
[ "$(crlf_lines "$log")" = 9 ] || fail "the month log has $(crlf_lines "$log") lines, not 9"
pdftoppm -r 50 -f 2 -l 2 -png "$job" "$shots/month-sheet"
click 68 420

# 3. Exit ends the program with code 0.
click 45 420
status=0
wait "$app" || status=$?
app=""
[ "$status" = 0 ] || fail "the program ended with code $status"

# 4. A months.txt in the working folder names the months of the printout.
cp "$source_dir/examples/months-fr.txt" "$work/run/months.txt"
start_app
before=$(spool_files); marker=$work/m3; touch "$marker"; sleep 1
click 70 388
read -r job out < <(wait_job "$before" "$marker")
text=$(pdftotext "$job" -)
grep -q 'JANVIER 2015' <<<"$text" || fail "the names of months.txt are not printed"
grep -q 'JANUARY' <<<"$text" && fail "a built-in name was printed"
click 68 420
click 45 420
wait "$app" || fail "the program ended with an error"
app=""
echo "end to end: all runs passed"
