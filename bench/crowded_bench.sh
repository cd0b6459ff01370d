#!/usr/bin/env bash
# velmora-print over a year of input that crowds every sheet: a day with
# 2,000 events, a range over 400 days and 30 ranges overlapping in one week
# of every month. The wall's PDF, its --check (every hidden day listed) and
# the planner, medians of RUNS runs each; the goal is under 2 s a year.
# Usage: crowded_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$(realpath "$0")")/bench_lib.sh"
vp=$build/src/print/velmora-print

wall() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  awk -v s="$start" -v e="$end" 'BEGIN {printf "%.0f\n", (e - s) / 1000000}'
}

cd "$work"
{
  printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n'
  for n in $(seq 1 2000); do
    printf 'BEGIN:VEVENT\r\nUID:day%s\r\nDTSTART;VALUE=DATE:20270520\r\nSUMMARY:Event %s\r\nEND:VEVENT\r\n' "$n" "$n"
  done
  printf 'BEGIN:VEVENT\r\nUID:long\r\nDTSTART;VALUE=DATE:20261201\r\nDTEND;VALUE=DATE:20280115\r\nSUMMARY:Sabbatical\r\nEND:VEVENT\r\n'
  for m in $(seq -w 1 12); do
    for n in $(seq 0 29); do
      printf 'BEGIN:VEVENT\r\nUID:r%s-%s\r\nDTSTART;VALUE=DATE:2027%s%02d\r\nDTEND;VALUE=DATE:2027%s%02d\r\nSUMMARY:Range %s\r\nEND:VEVENT\r\n' \
        "$m" "$n" "$m" $((8 + n % 5)) "$m" $((13 + n % 4)) "$n"
    done
  done
  printf 'END:VCALENDAR\r\n'
} >crowded.ics
[ "$("$vp" -y 2027 --style wall --events crowded.ics --check | grep -c '^Hidden: 2027-05-20 ')" -ge 1990 ] \
  || { echo "the check does not list the 20th of May's hidden events" >&2; exit 1; }
: >print.txt; : >check.txt; : >planner.txt
for _ in $(seq "$runs"); do
  wall "$vp" -y 2027 --style wall --events crowded.ics -o wall.pdf >>print.txt
  wall "$vp" -y 2027 --style wall --events crowded.ics --check >>check.txt
  wall "$vp" -y 2027 --style planner --events crowded.ics -o planner.pdf >>planner.txt
done
echo "| a crowded year (goal under 2 s) | median |"
echo "|---|---|"
echo "| wall, 12 sheets to PDF | $(median <print.txt) ms |"
echo "| wall, --check | $(median <check.txt) ms |"
echo "| planner | $(median <planner.txt) ms |"
