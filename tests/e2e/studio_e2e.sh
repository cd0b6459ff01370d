#!/usr/bin/env bash
# Velmora Studio end to end: the real program under Xvfb, driven by its keys
# as a person would. Usage: studio_e2e.sh STUDIO VELMORA_PRINT SOURCE_DIR SHOTS_DIR
set -euo pipefail
studio=$1
velmora_print=$2
source_dir=$3
shots=$4
queue=${VELMORA_CUPS_QUEUE:?the test command sets VELMORA_CUPS_QUEUE}
velmora=$studio
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/../support/cups_jobs.sh"
source "$(dirname "$0")/../support/cups_queues.sh"
holidays=$source_dir/tests/events/fixtures/holidays-se.ics
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# studio_window TITLE: waits for the window of that title (up to 20 s).
studio_window() {
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && return 0
    kill -0 "$app" 2>/dev/null || fail "the studio ended: $(cat "$work/app-stderr")"
    sleep 0.1
  done
  fail "no window \"$1\"; the windows are: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
}
keys() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers "$@"
  sleep 0.3
}
# export_to FILE: Ctrl+E (its dialog English, or German on a first start in
# German), the file's name typed and Enter; whether the file
# was written (up to 10 s).
export_to() {
  keys ctrl+e
  for _ in $(seq 50); do xdotool search --onlyvisible --name '^(Export|Exportieren)$' >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool type --delay 20 "$1"
  xdotool key Return
  for _ in $(seq 100); do [ -s "$1" ] && break; sleep 0.1; done
  [ -s "$1" ]
}

# 1. Opened on velmora-print's options: March 2027 as a wall, its holidays.
cd "$work/run"
"$studio" -y 2027 --style wall -m 3 --holidays "$holidays" 2>"$work/app-stderr" &
app=$!
studio_window "March 2027 — Velmora Studio"
sleep 0.5
shot studio-wall
[ ! -s "$work/app-stderr" ] || fail "the studio wrote: $(cat "$work/app-stderr")"

# 2. Ctrl+E, a typed name and Enter: the PDF that velmora-print writes.
export_to "$work/studio.pdf" || { shot studio-export; fail "Export wrote no PDF"; }
"$velmora_print" -y 2027 --style wall -m 3 --holidays "$holidays" -o "$work/print.pdf"
words() { pdftotext -bbox "$1" - | grep '<word' | sed -E 's/.*xMin="([0-9.]+)" yMin="([0-9.]+)".*>(.*)<\/word>/\3 \1 \2/'; }
paste -d' ' <(words "$work/studio.pdf") <(words "$work/print.pdf") | awk '
  NF != 6 || $1 != $4 || ($2 - $5) > 0.5 || ($5 - $2) > 0.5 || ($3 - $6) > 0.5 || ($6 - $3) > 0.5 { bad++ }
  END { exit bad > 0 || NR < 40 }' || fail "the exported PDF's words do not stand where velmora-print's do"

# 3. The year, changed from the keyboard, redraws the sheet.
xdotool windowactivate --sync "$window" 2>/dev/null || true
import -window "$window" "$work/before.png"
keys Up
studio_window "March 2028 — Velmora Studio"
sleep 0.5
import -window "$window" "$work/after.png"
[ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" != 0 ] \
  || fail "the preview did not change with the year"

# 4. Print (Ctrl+P) reaches the queue.
before=$(newest_job all "$queue")
keys ctrl+p
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1 && break; sleep 0.1; done
# The printers come a moment after the dialog.
sleep 1
shot studio-print
xdotool key Return
for _ in $(seq 100); do [ "$(newest_job all "$queue")" -gt "$before" ] && break; sleep 0.1; done
[ "$(newest_job all "$queue")" -gt "$before" ] || fail "Print sent no job to $queue"
keys ctrl+q
wait "$app" || fail "the studio did not end well"
app=""

# 5. A broken events file: its message names it, and the calendar is drawn.
printf 'hello\n' >"$work/broken.ics"
"$studio" -y 2027 --style wall -m 3 --events "$work/broken.ics" 2>"$work/app-stderr" &
app=$!
studio_window "March 2027 — Velmora Studio"
for _ in $(seq 50); do grep -q 'broken.ics' "$work/app-stderr" && break; sleep 0.1; done
grep -q 'broken.ics:1: no calendar in it' "$work/app-stderr" || fail "no message names the file: $(cat "$work/app-stderr")"
shot studio-broken
keys ctrl+q
wait "$app" || true
app=""
# 6. Held Up in the year field for 5 s: the window keeps up, and shows the
# last year; Export writes that year; a broken events file added afterwards
# is named on stderr and beside its setting.
"$studio" -y 2027 --style wall -m 3 2>"$work/app-stderr" &
app=$!
studio_window "March 2027 — Velmora Studio"
xdotool windowfocus --sync "$window" 2>/dev/null || true
end=$((SECONDS + 5))
while [ "$SECONDS" -lt "$end" ]; do xdotool key --delay 15 Up Up Up Up Up Up Up Up Up Up; done
# The title settles on the year the field shows.
last="" same=0
for _ in $(seq 100); do
  now=$(xdotool getwindowname "$window")
  if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; last=$now; fi
  [ "$same" -ge 10 ] && break
  sleep 0.1
done
year=$(sed -E 's/^March ([0-9]+) — Velmora Studio$/\1/' <<<"$last")
[ "$year" -gt 2060 ] 2>/dev/null || fail "after 5 s of Up the window says \"$last\""
export_to "$work/flood.pdf" || fail "the flooded window's Export wrote no PDF"
grep -q "$year" <<<"$(pdftotext "$work/flood.pdf" -)" || fail "the export is not of $year"
# Tab from the year field to the events' Add… button (Layout and Colour are
# greyed for the wall; with no region picked, so are its subdivisions and
# the special days), and add the broken file.
import -window "$window" "$work/before-broken.png"
# The pixels of the message bar's warning colour.
amber() { convert "$1" -fill black +opaque '#fff4e0' -fill white -opaque '#fff4e0' -format '%[fx:mean*w*h]' info:; }
keys shift+Tab
for _ in $(seq 20); do keys Tab; done
keys space
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Add event files$' >/dev/null 2>&1 && break; sleep 0.1; done
xdotool type --delay 20 "$work/broken.ics"
xdotool key Return
for _ in $(seq 50); do grep -q 'broken.ics' "$work/app-stderr" && break; sleep 0.1; done
grep -q 'broken.ics:1: no calendar in it' "$work/app-stderr" || { shot studio-flood; fail "no message names the file added after the flood: $(cat "$work/app-stderr")"; }
sleep 0.5
import -window "$window" "$work/after-broken.png"
shot studio-flood
[ "$(amber "$work/after-broken.png")" -gt "$(amber "$work/before-broken.png")" ] \
  || fail "no warning stands in the message bar after the broken file was added"
keys ctrl+q
wait "$app" || true
app=""
# 7. A first start in German: the wall calendar has Germany's holidays,
# picked for it, and its export prints them (Tag der Deutschen Einheit, in
# two lines of its day).
XDG_CONFIG_HOME=$work/first-start LANG=de_DE.UTF-8 "$studio" 2>"$work/app-stderr" &
app=$!
# It opens on this year, or from November on the next.
first_year=$(date +%Y)
[ "$(date +%-m)" -lt 11 ] || first_year=$((first_year + 1))
studio_window "$first_year .* Velmora Studio"
sleep 0.5
shot studio-first-start
export_to "$work/first.pdf" || fail "the first start's Export wrote no PDF"
pdftotext "$work/first.pdf" "$work/first.txt"
grep -q 'Einheit' "$work/first.txt" || fail "a first start in German does not print Germany's holidays"
keys ctrl+q
wait "$app" || true
app=""
# 8. A photo framed with the mouse: a tall photo whose top fifth is red
# shows only blue in the wall's box; dragged downwards on the large sheet,
# its top comes in, and the export shows red along the top of the box.
convert -size 600x1000 xc:blue -fill red -draw "rectangle 0,0 599,199" "$work/tall.png"
"$studio" -y 2027 --style wall -m 1 --picture "1=$work/tall.png" 2>"$work/app-stderr" &
app=$!
studio_window "January 2027 — Velmora Studio"
sleep 1
import -window "$window" "$work/unframed.png"
# The box: where the large sheet is blue (above the strip, whose thumbnail
# is blue too), as its width, height, left and top.
read -r box_w box_h box_x box_y <<<"$(convert "$work/unframed.png" -crop 100%x70%+0+0 +repage \
  -fuzz 20% -fill black +opaque blue -fill white -opaque blue -trim -format '%w %h %X %Y' info:)"
[ "$box_w" -gt 100 ] && [ "$box_h" -gt 50 ] || { shot studio-unframed; fail "no photo box in the preview: $box_w x $box_h"; }
x=$((box_x + box_w / 2)) y=$((box_y + box_h / 4))
xdotool mousemove --window "$window" "$x" "$y" sleep 0.3 mousedown 1 sleep 0.2
for step in 1 2 3 4 5 6; do xdotool mousemove --window "$window" "$x" $((y + step * box_h / 6)) sleep 0.1; done
xdotool mouseup 1
sleep 1.5
shot studio-framed
export_to "$work/framed.pdf" || fail "the framed calendar's Export wrote no PDF"
(cd "$work" && pdfimages -png framed.pdf framed)
[ "$(convert "$work/framed-000.png" -format '%[fx:p{0,0}.r > 0.9 && p{0,0}.b < 0.1]' info:)" = 1 ] \
  || fail "the drag did not bring the photo's red top into the export"
keys ctrl+q
wait "$app" || true
app=""
# 9. A Letter calendar under en_US on a printer of our own whose paper is
# A4: chosen in the Print dialog, it is asked for Letter, and the PDF the
# printer made is Letter and is the sheet sent, which holds every day number
# and weekday of January. (On the A4 queue's own paper a Letter sheet lost
# its first column and last row.)
a4_queue=VelmoraStudioA4
trap 'remove_pdf_queue "$a4_queue"; cleanup' EXIT
a4_out=$(make_pdf_queue "$a4_queue" A4)
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$studio" -y 2027 --style wall -m 1 2>"$work/app-stderr" &
app=$!
# Its title is not found by its dash in a UTF-8 locale (as in 7).
studio_window "January 2027 .* Velmora Studio"
sleep 0.5
before=$(newest_job all "$a4_queue")
keys ctrl+p
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 1
xdotool type --delay 30 "$a4_queue"
shot studio-print-letter
xdotool key Return
for _ in $(seq 100); do [ "$(newest_job all "$a4_queue")" -gt "$before" ] && break; sleep 0.1; done
job=$(newest_job all "$a4_queue")
[ "$job" -gt "$before" ] || fail "Print sent no job to $a4_queue: $(cat "$work/app-stderr")"
sleep 1
shot studio-printed-letter
pdf=$(queue_pdf "$a4_out" "$job") || fail "$a4_queue made no PDF of job $job"
grep -q 'Page size: *612 x 792' <<<"$(pdfinfo "$pdf")" || fail "the printout is not Letter: $(pdfinfo "$pdf" | grep 'Page size')"
sent=$(pdftotext "$(job_file "$job")" - | tr -s ' \n' '\n\n')
for word in January 2027 $(seq 31) Sun Mon Tue Wed Thu Fri Sat; do
  grep -qx "$word" <<<"$sent" || fail "the job lacks \"$word\": $(tr '\n' ' ' <<<"$sent")"
done
same_sheet "$(job_file "$job")" "$pdf" || fail "the printout is not the sheet sent"
keys ctrl+q
wait "$app" || true
app=""
# 10. Pages 2-3 of three months, typed in the Print dialog: the printer
# prints those two.
"$studio" -y 2027 --style wall -m 1-3 2>"$work/app-stderr" &
app=$!
studio_window "2027 .* Velmora Studio"
sleep 0.5
before=$(newest_job all "$a4_queue")
keys ctrl+p
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 1
# Printer, then Tab past the paper and copies to the pages.
xdotool type --delay 30 "$a4_queue"
xdotool key Tab Tab Tab
xdotool type --delay 30 "2-3"
xdotool key Return
for _ in $(seq 100); do [ "$(newest_job all "$a4_queue")" -gt "$before" ] && break; sleep 0.1; done
job=$(newest_job all "$a4_queue")
[ "$job" -gt "$before" ] || fail "Print sent no job of pages 2-3: $(cat "$work/app-stderr")"
pdf=$(queue_pdf "$a4_out" "$job") || fail "$a4_queue made no PDF of job $job"
[ "$(pages "$(job_file "$job")")" = 3 ] && [ "$(pages "$pdf")" = 2 ] \
  || fail "pages 2-3 of $(pages "$(job_file "$job")") printed $(pages "$pdf") pages"
keys ctrl+q
wait "$app" || true
app=""
echo "studio: all runs passed"
