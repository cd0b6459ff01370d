#!/usr/bin/env bash
# Runs the benchmarks (build first: cmake --build build) and prints each case
# beside its floor as a ratio of medians, then the whole-process cases.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${1:-build/bench/velmora_bench}
json=$(mktemp)
"$bench" --benchmark_format=json --benchmark_out="$json" --benchmark_out_format=json >/dev/null
python3 - "$json" <<'PY'
import json, sys
rows = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = b["run_name"].split("/")[0]
    rows[name] = b
def time(name):
    b = rows[name]
    return b["real_time"], b["time_unit"]
print("| case | ours | floor | ratio |")
print("|---|---|---|---|")
for case in ["MonthLayout", "PreviewRedraw", "YearJob", "MonthJob", "StartUp"]:
    (t, unit), (f, _) = time(case), time(case + "Floor")
    print(f"| {case} | {t:.3g} {unit} | {f:.3g} {unit} | {t / f:.2f} |")
m, f = rows["PeakMemoryPrintYear"]["peak_kib"], rows["PeakMemoryFloor"]["peak_kib"]
print(f"| PeakMemory | {m:.0f} KiB | {f:.0f} KiB | {m / f:.2f} |")
y, yf = rows["YearJob"]["pdf_bytes"], rows["YearJobFloor"]["pdf_bytes"]
print(f"| Year sheet PDF | {y:.0f} bytes | {yf:.0f} bytes | {y / yf:.2f} |")
PY
rm -f "$json"
# Whole processes: the window's start-up and peak memory against an empty Qt
# window, and velmora-print against its floor.
bash bench/process_bench.sh "$(dirname "$(dirname "$bench")")"
