#!/usr/bin/env bash
# The three whole-process goals in one run, each program alternated with its
# floor run by run (and which of the two goes first alternated too), so that
# both see the same load on a shared machine:
#   1. velmora-print -y 2015 -o year.pdf, exec to exit, against print_floor
#      (the same texts and lines into a PDF with bare QPainter): at most 1.05;
#   2. Velmora Studio with a fresh home, exec to its window mapped, against
#      label_window (QApplication, one QLabel, show, exec): at most 1.2;
#   3. the Studio's resident memory (VmRSS) 300 ms after the map, its panel
#      built and its first sheet drawn, against that window's: at most 1.6.
#      On a loaded machine the first drawing may not be shown by then, so
#      the Studio's memory 300 ms after it was shown (its new title) is
#      measured too.
# Both windows start with a fresh home of their own. Prints the date, the
# load before and after, medians with their quartiles, the ratio of the
# medians and the median of the run-by-run ratios, and in how many runs the
# Studio had shown its first drawing within the 300 ms.
# Usage: goals.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-21}
work=$(mktemp -d)
source "$(dirname "$(realpath "$0")")/bench_lib.sh"
start_display 1280x1024x24

# Wall time of one run of a command, in milliseconds.
wall() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN {printf "%.2f\n", (e - s) * 1000}'
}
# A window from exec to mapped, with a fresh home: map_timer's line.
window() {
  rm -rf "${work:?}/home"
  mkdir -p "$work/home/.config"
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$build/bench/map_timer" "$@"
}
print() { wall "$build/src/print/velmora-print" -y 2015 -o "$work/year.pdf"; }
pfloor() { wall "$build/bench/print_floor" "$work/steps.txt" "$work/floor.pdf"; }
studio() { window -t 300 "$build/src/studio/velmora-studio"; }
label() { window 300 "$build/bench/label_window"; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
# The load of the machine: the load average and the compilers running.
state() { echo "load average $(load), $(pgrep -cx 'cc1plus|clang|clang\+\+|ld|ld\.gold|ld\.lld' || true) compilers running"; }

"$build/bench/year_steps" 2015 "$work/steps.txt"
before=$(state)
for _ in 1 2; do print >/dev/null; pfloor >/dev/null; studio >/dev/null; label >/dev/null; done
: >"$work/print.txt"; : >"$work/pfloor.txt"; : >"$work/studio.txt"; : >"$work/label.txt"
: >"$work/loads.txt"
for run in $(seq "$runs"); do
  load | cut -d' ' -f1 >>"$work/loads.txt"
  if ((run % 2)); then
    print >>"$work/print.txt"; pfloor >>"$work/pfloor.txt"
    studio >>"$work/studio.txt"; label >>"$work/label.txt"
  else
    pfloor >>"$work/pfloor.txt"; print >>"$work/print.txt"
    label >>"$work/label.txt"; studio >>"$work/studio.txt"
  fi
done
after=$(state)

# Column $2 of file $1 against column $4 of file $3, with unit $5: "median
# (q1–q3)" each, the ratio of the medians and the median of the run-by-run
# ratios.
row() {
  local ours floor paired
  ours=$(cut -d' ' -f"$2" "$work/$1.txt" | median)
  floor=$(cut -d' ' -f"$4" "$work/$3.txt" | median)
  paired=$(paste -d' ' <(cut -d' ' -f"$2" "$work/$1.txt") <(cut -d' ' -f"$4" "$work/$3.txt") |
    awk '{print $1 / $2}' | median)
  echo "$ours$5 ($(cut -d' ' -f"$2" "$work/$1.txt" | quartiles)) | $floor$5 ($(cut -d' ' -f"$4" \
    "$work/$3.txt" | quartiles)) | $(ratio "$ours" "$floor") | $(printf '%.2f' "$paired")"
}
drawn=$(awk '$5 >= 0 && $5 <= $1 + 300' "$work/studio.txt" | wc -l)
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $runs runs of each"
echo "before: $before; after: $after; 1-minute load at the runs: $(sort -n "$work/loads.txt" |
  head -1)–$(sort -n "$work/loads.txt" | tail -1)"
echo
echo "| goal | ours, median (quartiles) | floor, median (quartiles) | ratio of medians | median of run ratios | goal |"
echo "|---|---|---|---|---|---|"
echo "| 1. velmora-print -y 2015 -o year.pdf, exec to exit | $(row print 1 pfloor 1 ' ms') | ≤ 1.05 |"
echo "| 2. Studio (fresh home), exec to window mapped | $(row studio 1 label 1 ' ms') | ≤ 1.2 |"
echo "| 3. Studio, resident memory (VmRSS) 300 ms after the map | $(row studio 4 label 4 ' KiB') | ≤ 1.6 |"
echo "| (the same, peak: VmHWM) | $(row studio 2 label 2 ' KiB') | – |"
echo "| (the Studio's VmRSS 300 ms after its first drawing was shown) | $(row studio 6 label 4 ' KiB') | – |"
echo
echo "The Studio showed its first drawing within the 300 ms in $drawn of $runs runs (median" \
  "$(awk '$5 >= 0 {print $5}' "$work/studio.txt" | median) ms from exec)."
