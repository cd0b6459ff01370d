#!/usr/bin/env bash
# Whole processes side by side, medians of alternating runs:
#   start-up: velmora from exec to its window mapped, and its peak memory,
#             against an empty Qt window (needs a display: one is started);
#   velmora-print -o year.pdf against a floor that draws the same texts and
#             lines into a PDF with bare QPainter;
#   a year with 40 events against the same year without them, and twelve
#             months with twelve 12-megapixel photos (time and PDF size);
#   the wall with those photos against djpeg decoding them (photos_bench.sh);
#   Velmora Studio against a window with one label (studio_startup.sh).
# Usage: process_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(dirname "$(realpath "$0")")
runs=${2:-15}
work=$(mktemp -d)
source "$(dirname "$(realpath "$0")")/bench_lib.sh"
start_display 1024x768x24

# Wall time of one run of a command, in milliseconds.
wall() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  awk -v s="$start" -v e="$end" 'BEGIN {printf "%.2f\n", (e - s) / 1000000}'
}

cd "$work"
"$build/bench/year_steps" 2015 steps.txt
# Forty events: thirty single days and ten recurring ones.
{
  printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n'
  for n in $(seq 1 30); do
    printf 'BEGIN:VEVENT\r\nUID:d%s\r\nDTSTART;VALUE=DATE:2015%02d%02d\r\nSUMMARY:Day %s\r\nEND:VEVENT\r\n' \
      "$n" $((n % 12 + 1)) $((n % 28 + 1)) "$n"
  done
  for rule in 'FREQ=WEEKLY' 'FREQ=WEEKLY;BYDAY=MO,TH' 'FREQ=MONTHLY;BYMONTHDAY=15' \
    'FREQ=MONTHLY;BYDAY=1FR' 'FREQ=YEARLY' 'FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU' 'FREQ=DAILY;INTERVAL=9' \
    'FREQ=WEEKLY;INTERVAL=2' 'FREQ=MONTHLY;INTERVAL=2' 'FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=25'; do
    printf 'BEGIN:VEVENT\r\nUID:%s\r\nDTSTART:19900105T100000Z\r\nDTEND:19900105T110000Z\r\nRRULE:%s\r\nSUMMARY:Rule\r\nEND:VEVENT\r\n' \
      "$rule" "$rule"
  done
  printf 'END:VCALENDAR\r\n'
} >events.ics
# The styles: 200 events for the wall, 300 for the planner (as year_steps
# draws them for the planner's floor).
events_file() {
  printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n'
  for n in $(seq 0 $(($1 - 1))); do
    printf 'BEGIN:VEVENT\r\nUID:e%s\r\nDTSTART;VALUE=DATE:2015%02d%02d\r\nSUMMARY:Event %s\r\nEND:VEVENT\r\n' \
      "$n" $((n % 12 + 1)) $((n % 28 + 1)) "$n"
  done
  printf 'END:VCALENDAR\r\n'
}
events_file 200 >wall-events.ics
events_file 300 >planner-events.ics
"$build/bench/year_steps" 2015 planner-steps.txt planner 300
# Twelve 12-megapixel photos (a fractal landscape with grain, as a camera gives).
mkdir photos
for n in 01 02 03 04 05 06 07 08 09 10 11 12; do
  convert -size 800x600 -seed "${n#0}" plasma:fractal -resize '4000x3000!' -attenuate 0.25 \
    +noise Gaussian -quality 90 "photos/$n.jpg"
done
for _ in 1 2; do  # warm the caches
  "$build/bench/map_timer" 300 "$build/src/app/velmora" >/dev/null
  "$build/bench/map_timer" 300 "$build/bench/empty_window" >/dev/null
done
: >ours.txt; : >floor.txt; : >label.txt; : >print.txt; : >pfloor.txt; : >events.txt; : >photos.txt
: >planner.txt; : >plfloor.txt; : >wall.txt
for _ in $(seq "$runs"); do
  "$build/bench/map_timer" 300 "$build/src/app/velmora" >>ours.txt
  "$build/bench/map_timer" 300 "$build/bench/empty_window" >>floor.txt
  "$build/bench/map_timer" 300 "$build/bench/label_window" >>label.txt
  wall "$build/src/print/velmora-print" -y 2015 -o year.pdf >>print.txt
  wall "$build/bench/print_floor" steps.txt floor.pdf >>pfloor.txt
  wall "$build/src/print/velmora-print" -y 2015 --events events.ics -o events.pdf >>events.txt
  wall "$build/src/print/velmora-print" -y 2015 --style planner --paper A4 --events planner-events.ics \
    -o planner.pdf >>planner.txt
  wall "$build/bench/print_floor" planner-steps.txt planner-floor.pdf landscape >>plfloor.txt
done
for _ in 1 2 3; do
  wall "$build/src/print/velmora-print" -y 2015 -k month --pictures photos -o photos.pdf >>photos.txt
  wall "$build/src/print/velmora-print" -y 2015 --style wall --pictures photos \
    --events wall-events.ics -o wall.pdf >>wall.txt
done
t=$(cut -d' ' -f1 ours.txt | median); tf=$(cut -d' ' -f1 floor.txt | median)
m=$(cut -d' ' -f2 ours.txt | median); mf=$(cut -d' ' -f2 floor.txt | median)
tl=$(cut -d' ' -f1 label.txt | median); ml=$(cut -d' ' -f2 label.txt | median)
p=$(median <print.txt); pf=$(median <pfloor.txt); e=$(median <events.txt); ph=$(median <photos.txt)
pl=$(median <planner.txt); plf=$(median <plfloor.txt); w=$(median <wall.txt)
echo "| case | ours | floor | ratio |"
echo "|---|---|---|---|"
echo "| start-up, exec to window mapped | $t ms | $tf ms | $(ratio "$t" "$tf") |"
echo "| start-up peak memory | $m KiB | $mf KiB | $(ratio "$m" "$mf") |"
echo "| (the same against a window with one label) | $t ms, $m KiB | $tl ms, $ml KiB | $(ratio "$t" "$tl"), $(ratio "$m" "$ml") |"
echo "| velmora-print -o year.pdf | $p ms | $pf ms | $(ratio "$p" "$pf") |"
echo "| year PDF | $(stat -c %s year.pdf) bytes | $(stat -c %s floor.pdf) bytes | |"
echo "| a year with 40 events (10 recurring) | $e ms | $p ms (without them) | $(ratio "$e" "$p") |"
echo "| 12 months with twelve 12-MP photos | $ph ms, $(stat -c %s photos.pdf) bytes | | |"
echo "| wall: 12 sheets, twelve 12-MP photos, 200 events (goal under 3 s, 20 MB) | $w ms, $(stat -c %s wall.pdf) bytes | | |"
echo "| planner with 300 events | $pl ms | $plf ms | $(ratio "$pl" "$plf") |"
echo
bash "$here/photos_bench.sh" "$build" 5 "$work/photos"
echo
bash "$here/studio_startup.sh" "$build" 9
