#!/bin/sh
# Paired runs of options_bench, interleaved on one core: each option's time and its
# ratio to the plain pass in the same run, and, given a second build, before against
# after. Usage: bench/options_bench.sh BUILD [BEFORE_BUILD] (PAIRS=5 CORE=11).
set -eu
after="$1/bench/options_bench"
before="${2:+$2/bench/options_bench}"
pairs="${PAIRS:-5}"
core="${CORE:-11}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
i=0
while [ "$i" -lt "$pairs" ]; do
    if [ -n "$before" ]; then
        taskset -c "$core" "$before" --benchmark_format=csv >"$out/before.$i.csv" 2>/dev/null
    fi
    taskset -c "$core" "$after" --benchmark_format=csv >"$out/after.$i.csv" 2>/dev/null
    i=$((i + 1))
done
python3 - "$out" <<'PY'
import csv, glob, statistics, sys
def medians(kind):
    runs = {}
    for name in sorted(glob.glob(f"{sys.argv[1]}/{kind}.*.csv")):
        with open(name) as f:
            lines = [l for l in f if l.startswith('"') or l.startswith("name")]
        for row in csv.DictReader(lines):
            runs.setdefault(row["name"], []).append(float(row["real_time"]))
    return {k: statistics.median(v) for k, v in runs.items()}
after = medians("after")
before = medians("before")
print("| benchmark | before | vs plain | after | vs plain | after vs before |")
print("|---|---|---|---|---|---|")
for name, a in after.items():
    b = before.get(name)
    cells = [f"`{name}`"]
    cells += [f"{b:.1f} ms", f"{b / before['plain']:.2f}x"] if b else ["", ""]
    cells += [f"{a:.1f} ms", f"{a / after['plain']:.2f}x"]
    cells += [f"{b / a:.2f}x faster" if b else ""]
    print("| " + " | ".join(cells) + " |")
PY
