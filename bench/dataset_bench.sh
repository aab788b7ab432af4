#!/usr/bin/env bash
# Dataset runs of quiffle-cli: JSON Lines of 100 MB (records of about 1 kB, one
# field scrambled) on one thread beside the plain-text pass over the same bytes,
# the same on 2, 4, 8 and every processor, the peak memory at 100 MB and 1 GB, and
# 10,000 prompts in 100 variants each.
#
#   bench/dataset_bench.sh [BUILD_DIR] [WORK_DIR]
#
# BUILD_DIR holds a build (default: build). WORK_DIR receives the corpus files,
# about 1.2 GB (default: a new temporary folder, removed at the end). Needs python3
# and GNU time (/usr/bin/time, Debian package 'time').
set -euo pipefail

build=${1:-build}
work=${2:-}
cli=$build/cli/quiffle-cli
[[ -x $cli ]] || { echo "dataset_bench.sh: $cli not built" >&2; exit 2; }
if [[ -z $work ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi

corpus=$work/prompts-100mb.jsonl
big=$work/prompts-1gb.jsonl
small=$work/prompts-10k.jsonl
if [[ ! -s $corpus ]]; then
    python3 - "$corpus" <<'PY'
import glob, json, sys
text = ''
for name in sorted(glob.glob('/usr/share/common-licenses/*')):
    try:
        text += open(name, encoding='utf-8').read()
    except (UnicodeDecodeError, IsADirectoryError):
        pass
with open(sys.argv[1], 'w', encoding='utf-8') as out:
    size, i, at = 0, 0, 0
    while size < 100_000_000:
        prompt = text[at:at + 900]
        at = (at + 900) % (len(text) - 1000)
        line = json.dumps({"id": i, "prompt": prompt, "source": "licences", "score": 0.5},
                          ensure_ascii=False) + "\n"
        out.write(line)
        size += len(line.encode())
        i += 1
PY
fi
[[ -s $big ]] || for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$corpus"; done >"$big"
[[ -s $small ]] || head -n 10000 "$corpus" >"$small"
bytes=$(stat -c %s "$corpus")
processors=$(nproc)

# "wall cpu rss" of the fastest of three runs after a warm-up: seconds, user+system
# seconds, peak resident memory in KiB. Wall time suffers when other work shares the
# machine; CPU time much less so, hence both.
measure() {
    "$@" >/dev/null
    for _ in 1 2 3; do
        /usr/bin/time -f '%e %U %S %M' "$@" 2>&1 >/dev/null | tail -1
    done | awk '{ cpu = $2 + $3; if (NR == 1 || $1 < wall) wall = $1;
                  if (NR == 1 || cpu < best) best = cpu; if ($4 > rss) rss = $4 }
                END { print wall, best, rss }'
}

row() { # name wall cpu rss [bytes]
    awk -v name="$1" -v wall="$2" -v cpu="$3" -v rss="$4" -v size="${5:-$bytes}" 'BEGIN {
        printf "%-36s %7.2fs %8.1f %7.2fs %6.1f MiB\n", name, wall, size / wall / 1e6, cpu,
               rss / 1024 }'
}

echo "corpus: $bytes bytes of JSON Lines, records of about 1 kB; MB = 10^6 bytes;" \
     "best of three runs; $processors processors"
printf '%-36s %8s %8s %8s %10s\n' "" "wall" "MB/s" "cpu" "peak RSS"
read -r wall cpu rss < <(measure "$cli" -q -s 1 --format=text "$corpus" -o /dev/null)
row "plain text, the same bytes" "$wall" "$cpu" "$rss"
textWall=$wall
for jobs in 1 2 4 8 "$processors"; do
    read -r wall cpu rss < <(measure "$cli" -q -s 1 --field=prompt --jobs="$jobs" "$corpus" -o /dev/null)
    row "--field=prompt --jobs=$jobs" "$wall" "$cpu" "$rss"
    [[ $jobs == 1 ]] && oneWall=$wall
    [[ $jobs == 8 ]] && eightWall=$wall
done
read -r wall cpu rss < <(measure "$cli" -q -s 1 --field=prompt "$big" -o /dev/null)
row "--field=prompt, 1 GB" "$wall" "$cpu" "$rss" "$(stat -c %s "$big")"
read -r wall cpu rss < <(measure "$cli" -q -s 1 --field=prompt --variants=100 "$small" -o /dev/null)
row "10,000 prompts x 100 variants" "$wall" "$cpu" "$rss" "$((100 * $(stat -c %s "$small")))"
awk -v text="$textWall" -v one="$oneWall" -v eight="$eightWall" 'BEGIN {
    printf "one thread: %.0f%% of the plain-text MB/s; --jobs=8: %.1f times --jobs=1\n",
           100 * text / one, one / eight }'
