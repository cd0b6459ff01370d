#!/usr/bin/env bash
# The wall with twelve 12-megapixel JPEG photos against the floor of reading
# them: libjpeg-turbo's djpeg decoding the same twelve files in full, one
# after another on one core. Alternating runs; medians of wall time, of CPU
# time (user + system) and of peak memory.
# Usage: photos_bench.sh [BUILD_DIR] [RUNS] [PHOTO_DIR]
#   Without PHOTO_DIR, twelve photos are made: a fractal landscape with grain,
#   as a camera gives, 4000 x 3000 pixels, about 3.5 MB each.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/bench_lib.sh"
build=$(realpath "${1:-build}")
runs=${2:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "${3:-}" ]; then
  photos=$(realpath "$3")
else
  photos=$work/photos
  mkdir "$photos"
  for n in 01 02 03 04 05 06 07 08 09 10 11 12; do
    convert -size 800x600 -seed "${n#0}" plasma:fractal -resize '4000x3000!' -attenuate 0.25 \
      +noise Gaussian -quality 90 "$photos/$n.jpg"
  done
fi
cd "$work"
export QT_QPA_PLATFORM=offscreen

# One run: wall seconds, CPU seconds, peak KiB.
measure() {
  /usr/bin/time -f '%e %U %S %M' -o run.txt "$@" >/dev/null 2>&1
  awk '{printf "%s %.2f %s\n", $1, $2 + $3, $4}' run.txt
}
decode_all() {
  for photo in "$photos"/*.jpg; do djpeg "$photo" >/dev/null; done
}
export -f decode_all
export photos

: >wall.txt; : >djpeg.txt
for _ in 1 2; do  # warm the caches
  "$build/src/print/velmora-print" -y 2015 --style wall --pictures "$photos" -o wall.pdf
  decode_all
done
for _ in $(seq "$runs"); do
  measure "$build/src/print/velmora-print" -y 2015 --style wall --pictures "$photos" \
    -o wall.pdf >>wall.txt
  measure bash -c decode_all >>djpeg.txt
done
col() { cut -d' ' -f"$1" "$2" | median; }
w=$(col 1 wall.txt); d=$(col 1 djpeg.txt); wc=$(col 2 wall.txt); dc=$(col 2 djpeg.txt)
echo "| case | velmora-print | djpeg, one after another | ratio |"
echo "|---|---|---|---|"
echo "| wall, twelve 12-MP photos: wall time | $w s | $d s | $(ratio "$w" "$d") |"
echo "| the same: CPU time (user + system) | $wc s | $dc s | $(ratio "$wc" "$dc") |"
echo "| peak memory | $(col 3 wall.txt) KiB | $(col 3 djpeg.txt) KiB | |"
echo "| PDF | $(stat -c %s wall.pdf) bytes | | |"
