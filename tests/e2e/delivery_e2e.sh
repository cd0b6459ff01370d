#!/usr/bin/env bash
# Print jobs that meet a failure, with the real program, a real CUPS server
# and a small full file system: each failure is shown, no log claims success,
# and nothing printed earlier is lost.
# Usage: delivery_e2e.sh VELMORA_EXECUTABLE VELMORA_PRINT_EXECUTABLE SHOTS_DIR
set -euo pipefail
velmora=$1
velmora_print=$2
shots=$3
queue=${VELMORA_CUPS_QUEUE:?the test command sets VELMORA_CUPS_QUEUE}
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/../support/cups_jobs.sh"

gone=VelmoraGone
mounted=""
restore() {
  cupsaccept "$queue" 2>/dev/null || true
  pkill -CONT -x cupsd 2>/dev/null || true
  lpadmin -x "$gone" 2>/dev/null || true
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null || true
  cleanup
}
trap restore EXIT

year_log=$HOME/_~Velmora.Txt
no_log() { [ ! -e "$year_log" ] || fail "$1: a log was written"; }
completed() { newest_job completed "$queue"; }
use_pdf_printer() { : >"$HOME/.cups/lpoptions"; }
use_queue() { echo "Default $1" >"$HOME/.cups/lpoptions"; }
good_pdf() { "$velmora_print" -y 2015 -o "$1"; }

# 1. The default queue rejects jobs: a message, no log. Accepting again,
#    Continue and Print deliver the job.
cupsreject "$queue"
start_app
click 70 388
box=$(message_box)
[ -n "$box" ] || fail "rejecting queue: no message"
shot delivery-rejected
close_box "$box"
no_log "rejecting queue"
set +e
"$velmora_print" -y 2015 -P "$queue" 2>err.txt
set -e
grep -q "\"$queue\" did not take the job: .*not accepting" err.txt \
  || fail "the refusal does not name the queue and CUPS's reason: $(cat err.txt)"
cupsaccept "$queue"
before=$(completed)
touch "$work/accepted"
click 68 420
click 70 388
for _ in $(seq 100); do [ "$(completed)" -gt "$before" ] && break; sleep 0.2; done
[ "$(completed)" -gt "$before" ] || fail "after cupsaccept the job did not complete"
named=""
for _ in $(seq 50); do
  named=$(find /var/spool/cups -type f -name 'c*' -newer "$work/accepted" \
    -exec grep -la 'Velmora calendar 2015' {} + 2>/dev/null || true)
  [ -n "$named" ] && break
  sleep 0.2
done
[ -n "$named" ] || fail "the completed job is not named \"Velmora calendar 2015\""
[ -f "$year_log" ] || fail "after cupsaccept no log was written"
rm -f "$year_log"
click 68 420
exit_app

# 2. The default queue is deleted after start-up: a message naming it, and
#    nothing goes to any other queue.
lpadmin -p "$gone" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
use_queue "$gone"
start_app
lpadmin -x "$gone"
jobs_before=$(newest_job all)
click 70 388
box=$(message_box)
[ -n "$box" ] || fail "deleted queue: no message"
close_box "$box"
no_log "deleted queue"
[ "$(newest_job all)" = "$jobs_before" ] || fail "a job went to another queue"
click 68 420
exit_app
use_queue "$queue"

# 3. "Save as PDF" into a nearly full file system that holds a good
#    calendar.pdf: a message, the old file byte for byte, nothing else left.
if [ "$(id -u)" = 0 ] && mkdir -p "$work/full" && mount -t tmpfs -o size=96k tmpfs "$work/full"; then
  mounted=$work/full
  good_pdf "$work/full/calendar.pdf"
  cp "$work/full/calendar.pdf" "$work/good.pdf"
  free=$(df --output=avail -B1 "$work/full" | tail -n 1)
  fallocate -l $((free - 4096)) "$work/full/filler" 2>/dev/null \
    || head -c $((free - 4096)) /dev/zero >"$work/full/filler"
  use_pdf_printer
  start_app "$work/full"
  click 70 388
  box=$(message_box)
  [ -n "$box" ] || fail "full disk: no message"
  close_box "$box"
  cmp -s "$work/full/calendar.pdf" "$work/good.pdf" || fail "full disk: calendar.pdf changed"
  [ "$(ls -A "$work/full" | tr '\n' ' ')" = "calendar.pdf filler " ] \
    || fail "full disk: left $(ls -A "$work/full")"
  no_log "full disk"
  click 68 420
  exit_app
  umount "$work/full"
  mounted=""
else
  echo "note: not root or no tmpfs; the full-disk run is left out"
fi

# 4. calendar.pdf is a link to another file: that file stays as it was.
mkdir -p "$work/link"
good_pdf "$work/link/other.pdf"
cp "$work/link/other.pdf" "$work/good.pdf"
ln -s other.pdf "$work/link/calendar.pdf"
use_pdf_printer
start_app "$work/link"
click 70 388
[ -z "$(message_box)" ] || fail "link: a message was shown"
cmp -s "$work/link/other.pdf" "$work/good.pdf" || fail "link: the linked file was written"
[ -f "$work/link/calendar.pdf" ] && [ ! -L "$work/link/calendar.pdf" ] || fail "link: calendar.pdf is still a link"
pdfinfo "$work/link/calendar.pdf" >/dev/null || fail "link: calendar.pdf is not a valid PDF"
click 68 420
exit_app

# 5. kill -9 during a 12-sheet job: the earlier calendar.pdf stays valid.
mkdir -p "$work/kill"
good_pdf "$work/kill/calendar.pdf"
for delay in 0.02 0.08 0.2; do
  start_app "$work/kill"
  click 26 300       # Month per Page, all twelve months
  xdotool mousemove --window "$window" 70 388 click 1
  sleep "$delay"
  kill -9 "$app"
  wait "$app" 2>/dev/null || true
  app=""
  pdfinfo "$work/kill/calendar.pdf" >/dev/null || fail "kill -9 after ${delay}s: calendar.pdf is broken"
done

# 6. A FIFO or a 2 GB file named months.txt: within 2 s the start-up shows
#    its message (before the window, as every start-up failure), then the window.
for kind in fifo huge; do
  mkdir -p "$work/$kind"
  if [ "$kind" = fifo ]; then mkfifo "$work/$kind/months.txt"; else truncate -s 2G "$work/$kind/months.txt"; fi
  started=$(date +%s%N)
  (cd "$work/$kind" && exec "$velmora") &
  app=$!
  box=$(message_box)
  elapsed=$((($(date +%s%N) - started) / 1000000))
  [ -n "$box" ] || fail "$kind months.txt: no message"
  [ "$elapsed" -le 2000 ] || fail "$kind months.txt: the message took $elapsed ms"
  close_box "$box"
  start_app_window || fail "$kind months.txt: the window did not appear"
  exit_app
done

# 7. A print server that does not answer: the window comes within seconds,
#    with a message, and prints to PDF.
use_queue "$queue"
mkdir -p "$work/frozen"
pkill -STOP -x cupsd
started=$(date +%s%N)
(cd "$work/frozen" && exec "$velmora") &
app=$!
for _ in 1 2; do box=$(message_box); [ -n "$box" ] && break; done
elapsed=$((($(date +%s%N) - started) / 1000000))
[ -n "$box" ] || fail "frozen server: no message"
[ "$elapsed" -le 8000 ] || fail "frozen server: the message took $elapsed ms"
close_box "$box"
start_app_window || fail "frozen server: the window did not appear"
click 70 388
pkill -CONT -x cupsd
pdfinfo "$work/frozen/calendar.pdf" >/dev/null || fail "frozen server: nothing printed to PDF"
click 68 420
exit_app

# 8. The server stops answering when Print is pressed: the printing screen
#    is drawn while the delivery waits, and its message comes within
#    seconds, naming the printer.
mkdir -p "$work/stall"
start_app "$work/stall"
pkill -STOP -x cupsd
started=$(date +%s%N)
click 70 388
sleep 1
[ "$(pixel 300 300)" = "#ADE9FC" ] || { pkill -CONT -x cupsd; fail "stalled delivery: the printing screen is not drawn"; }
box=$(message_box)
[ -n "$box" ] || box=$(message_box)
elapsed=$((($(date +%s%N) - started) / 1000000))
pkill -CONT -x cupsd
[ -n "$box" ] || fail "stalled delivery: no message"
[ "$elapsed" -le 8000 ] || fail "stalled delivery: the message took $elapsed ms"
shot delivery-stalled
close_box "$box"
click 68 420
exit_app

# 9. No print server at all (its socket absent): no message at start-up, and
#    Print writes the PDF.
mkdir -p "$work/none"
(cd "$work/none" && CUPS_SERVER="$work/no-server.sock" exec "$velmora" 2>"$work/app-stderr") &
app=$!
start_app_window || fail "no server: the window did not appear"
[ -z "$(message_box)" ] || fail "no server: a message was shown"
click 70 388
pdfinfo "$work/none/calendar.pdf" >/dev/null || fail "no server: nothing printed to PDF"
click 68 420
exit_app

echo "delivery: all runs passed"
