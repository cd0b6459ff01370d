#!/usr/bin/env bash
# Makes the user guide's gallery of styles with velmora-print itself: one
# picture per style, into docs/images/style-*.png.
# Usage: scripts/gallery.sh [VELMORA_PRINT]   (default build/src/print/velmora-print)
set -euo pipefail
cd "$(dirname "$0")/.."
vp=$(realpath "${1:-build/src/print/velmora-print}")
out=$PWD/docs/images
holidays=$PWD/tests/events/fixtures/holidays-au-ical.ics
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir pictures
for n in 01 02 03 04 05 06 07 08 09 10 11 12; do
  convert -seed "$((10#$n))" -size 1600x1000 plasma:fractal -blur 0x2 "pictures/$n.jpg"
done
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Velmora//Gallery//EN \
  BEGIN:VEVENT UID:1 'DTSTART;VALUE=DATE:19900305' RRULE:FREQ=YEARLY "SUMMARY:Anna's birthday" END:VEVENT \
  BEGIN:VEVENT UID:2 'DTSTART:20270316T083000Z' 'SUMMARY:Dentist appointment' END:VEVENT \
  BEGIN:VEVENT UID:3 'DTSTART;VALUE=DATE:20270319' 'DTEND;VALUE=DATE:20270322' 'SUMMARY:Ski weekend' END:VEVENT \
  BEGIN:VEVENT UID:4 'DTSTART;VALUE=DATE:20270301' 'RRULE:FREQ=WEEKLY;BYDAY=TH' 'SUMMARY:Choir practice' END:VEVENT \
  END:VCALENDAR >family.ics
"$vp" -y 2027 -m 3 --pictures pictures --holidays "$holidays" --events family.ics -o classic.pdf
"$vp" -y 2027 -m 3 --style wall --week-numbers --pictures pictures --holidays "$holidays" \
  --events family.ics -o wall.pdf
"$vp" -y 2027 --style planner --week-numbers --holidays "$holidays" --events family.ics -o planner.pdf
for style in classic wall planner; do
  pdftoppm -r 50 -singlefile -png "$style.pdf" "$out/style-$style"
done
echo "$out/style-classic.png $out/style-wall.png $out/style-planner.png"
