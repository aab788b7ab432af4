#!/usr/bin/env bash
# Whole-process throughput and peak memory of quiffle-cli, beside the in-memory core
# pass it is measured against (the cli_bench target).
#
#   bench/cli_bench.sh [BUILD_DIR] [WORK_DIR]
#
# BUILD_DIR holds a build with benchmarks on (default: build). WORK_DIR receives the
# corpus files, about 1.1 GB (default: a new temporary folder, removed at the end).
# Needs python3 and GNU time (/usr/bin/time, Debian package 'time').
set -euo pipefail

build=${1:-build}
work=${2:-}
cli=$build/cli/quiffle-cli
core=$build/bench/cli_bench
[[ -x $core ]] || core=$build/cli_bench
for program in "$cli" "$core"; do
    [[ -x $program ]] || { echo "cli_bench.sh: $program not built" >&2; exit 2; }
done
if [[ -z $work ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi

corpus=$work/corpus-100mb.txt
big=$work/corpus-1gb.txt
if [[ ! -s $corpus ]]; then
    : >"$corpus"
    while (($(stat -c %s "$corpus") < 100000000)); do
        cat /usr/share/common-licenses/* >>"$corpus"
    done
fi
if [[ ! -s $big ]]; then
    for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$corpus"; done >"$big"
fi
bytes=$(stat -c %s "$corpus")
bigBytes=$(stat -c %s "$big")

# "wall cpu rss" of the fastest of five runs after a warm-up: seconds, user+system
# seconds, peak resident memory in KiB. Wall time suffers when other work shares the
# machine; CPU time much less so, hence both.
measure() {
    "$@" >/dev/null
    for _ in 1 2 3 4 5; do
        /usr/bin/time -f '%e %U %S %M' "$@" 2>&1 >/dev/null | tail -1
    done | awk '{ cpu = $2 + $3; if (NR == 1 || $1 < wall) wall = $1;
                  if (NR == 1 || cpu < best) best = cpu; if ($4 > rss) rss = $4 }
                END { print wall, best, rss }'
}

echo "== core, in memory ($bytes bytes)" >&2
QUIFFLE_BENCH_CORPUS=$corpus "$core" --benchmark_format=json --benchmark_out="$work/core.json" \
    --benchmark_out_format=json >/dev/null
echo "== quiffle-cli to /dev/null, $bytes and $bigBytes bytes" >&2
read -r cliWall cliCpu rss100 < <(measure "$cli" --quiet --seed 1 "$corpus" -o /dev/null)
read -r _ _ rss1000 < <(measure "$cli" --quiet --seed 1 "$big" -o /dev/null)

python3 - "$work/core.json" "$bytes" "$cliWall" "$cliCpu" "$rss100" "$rss1000" "$bigBytes" <<'PY'
import json, sys
core_json, size, wall, cpu, rss100, rss1000, big = sys.argv[1:]
size, wall, cpu = int(size), float(wall), float(cpu)
print(f"corpus: {size} bytes; MB = 10^6 bytes; best of several runs")
print(f"{'':34s} {'wall':>8s} {'MB/s':>7s} {'cpu':>8s} {'MB/s':>7s}")
def row(name, w, c, note=""):
    print(f"{name:34s} {w*1e3:6.0f}ms {size/w/1e6:7.1f} {c*1e3:6.0f}ms {size/c/1e6:7.1f}{note}")
row("quiffle-cli -o /dev/null", wall, cpu)
for b in json.load(open(core_json))["benchmarks"]:
    w, c = b["real_time"] / 1e3, b["cpu_time"] / 1e3  # reported in milliseconds
    row("core " + b["name"].split("/")[0], w, c,
        f"   cli/core: wall {w/wall:.0%}, cpu {c/cpu:.0%}")
print(f"peak RSS of quiffle-cli: {int(rss100)/1024:.1f} MiB for {size} bytes, "
      f"{int(rss1000)/1024:.1f} MiB for {int(big)} bytes")
PY
