#!/usr/bin/env bash
# Velmora Studio from exec to its window mapped, and its peak memory when it
# maps and once its first drawing is done (300 ms later), against a Qt window
# with one label: medians of alternated runs, with a fresh home folder and
# with remembered settings (a wall with a folder of photos).
# Usage: studio_startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-9}
work=$(mktemp -d)
source "$(dirname "$(realpath "$0")")/bench_lib.sh"
start_display 1280x1024x24

mkdir -p "$work/photos" "$work/remembered/.config/Tarnwick"
for n in 01 02 03; do convert -size 400x300 plasma:fractal "$work/photos/$n.jpg"; done
cat >"$work/remembered/.config/Tarnwick/velmora-studio.conf" <<CONF
[General]
options=--year, 2027, --style, wall, --pictures, $work/photos
CONF
studio() { HOME=$1 XDG_CONFIG_HOME=$1/.config "$build/bench/map_timer" 300 "$build/src/studio/velmora-studio"; }
for _ in 1 2; do studio "$work/remembered" >/dev/null; done  # warm the caches
: >"$work/fresh.txt"; : >"$work/kept.txt"; : >"$work/label.txt"
for _ in $(seq "$runs"); do
  rm -rf "$work/fresh"; mkdir "$work/fresh"
  studio "$work/fresh" >>"$work/fresh.txt"
  studio "$work/remembered" >>"$work/kept.txt"
  "$build/bench/map_timer" 300 "$build/bench/label_window" >>"$work/label.txt"
done
for case in fresh kept label; do
  eval "${case}_t=$(cut -d' ' -f1 "$work/$case.txt" | median)"
  eval "${case}_m=$(cut -d' ' -f2 "$work/$case.txt" | median)"
  eval "${case}_a=$(cut -d' ' -f3 "$work/$case.txt" | median)"
done
echo "| Velmora Studio | ours | a window with one label | ratio |"
echo "|---|---|---|---|"
for case in fresh kept; do
  name=$([ $case = fresh ] && echo "fresh home" || echo "settings remembered")
  eval "t=\$${case}_t a=\$${case}_a m=\$${case}_m"
  echo "| $name: exec to mapped | $t ms | $label_t ms | $(ratio "$t" "$label_t") |"
  echo "| $name: peak memory at the map | $a KiB | $label_a KiB | $(ratio "$a" "$label_a") |"
  echo "| $name: peak memory 300 ms later | $m KiB | $label_m KiB | $(ratio "$m" "$label_m") |"
done
