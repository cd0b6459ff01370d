#!/usr/bin/env bash
# Whole processes side by side, medians of alternating runs:
#   start-up: velmora from exec to its window mapped, and its peak memory,
#             against an empty Qt window (needs a display: one is started);
#   velmora-print -o year.pdf against a floor that draws the same texts and
#             lines into a PDF with bare QPainter.
# Usage: process_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-15}
work=$(mktemp -d)
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
read -r -t 10 -u "$fd" number
export DISPLAY=:$number
unset QT_QPA_PLATFORM

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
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
for _ in 1 2; do  # warm the caches
  "$build/bench/map_timer" 300 "$build/app/velmora" >/dev/null
  "$build/bench/map_timer" 300 "$build/bench/empty_window" >/dev/null
done
: >ours.txt; : >floor.txt; : >label.txt; : >print.txt; : >pfloor.txt
for _ in $(seq "$runs"); do
  "$build/bench/map_timer" 300 "$build/app/velmora" >>ours.txt
  "$build/bench/map_timer" 300 "$build/bench/empty_window" >>floor.txt
  "$build/bench/map_timer" 300 "$build/bench/empty_window" --label >>label.txt
  wall "$build/velmora-print/velmora-print" -y 2015 -o year.pdf >>print.txt
  wall "$build/bench/print_floor" steps.txt floor.pdf >>pfloor.txt
done
t=$(cut -d' ' -f1 ours.txt | median); tf=$(cut -d' ' -f1 floor.txt | median)
m=$(cut -d' ' -f2 ours.txt | median); mf=$(cut -d' ' -f2 floor.txt | median)
tl=$(cut -d' ' -f1 label.txt | median); ml=$(cut -d' ' -f2 label.txt | median)
p=$(median <print.txt); pf=$(median <pfloor.txt)
echo "| case | ours | floor | ratio |"
echo "|---|---|---|---|"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "| start-up, exec to window mapped | $t ms | $tf ms | $(ratio "$t" "$tf") |"
echo "| start-up peak memory | $m KiB | $mf KiB | $(ratio "$m" "$mf") |"
echo "| (the same against a window with one label) | $t ms, $m KiB | $tl ms, $ml KiB | $(ratio "$t" "$tl"), $(ratio "$m" "$ml") |"
echo "| velmora-print -o year.pdf | $p ms | $pf ms | $(ratio "$p" "$pf") |"
echo "| year PDF | $(stat -c %s year.pdf) bytes | $(stat -c %s floor.pdf) bytes | |"
