#!/usr/bin/env bash
# Whole-process throughput of quiffle-cli under --letters=unicode (and, beside it,
# the default ASCII rule) on about 40 MB each of English, Russian, German, Chinese,
# Thai, Hindi and Arabic, and of Thai with every space and line break taken out (one
# run of letters), each read from the file and through a pipe (cat FILE |).
#
#   bench/unicode_bench.sh [BUILD_DIR] [WORK_DIR]
#
# The prose comes from Debian packages: the translated manual pages of manpages-ru,
# manpages-de and manpages-zh (their roff requests left out), the message catalogues
# under /usr/share/locale/{th,hi,ar} (glib, gtk, apt, dpkg...) and the licence texts
# of /usr/share/common-licenses. Each is repeated to 40 MB. LANGUAGES="thai hindi"
# measures only those. Needs python3 and GNU time. TIME=cpu measures by processor time.
set -euo pipefail

build=${1:-build}
work=${2:-}
cli=$build/cli/quiffle-cli
[[ -x $cli ]] || { echo "unicode_bench.sh: $cli not built" >&2; exit 2; }
if [[ -z $work ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
size=40000000

manPages() { # language folder
    find "/usr/share/man/$1" -name '*.gz' -print0 | sort -z | xargs -0 zcat | grep -av '^\.' || true
}

messages() { # locale folder
    python3 - "$1" <<'PY'
import glob, struct, sys
out = sys.stdout.buffer
for path in sorted(glob.glob('/usr/share/locale/%s/LC_MESSAGES/*.mo' % sys.argv[1])):
    data = open(path, 'rb').read()
    magic = struct.unpack('<I', data[:4])[0]
    end = '<' if magic == 0x950412de else '>'
    count, _, translations = struct.unpack(end + 'III', data[8:20])
    for i in range(count):
        length, offset = struct.unpack(end + 'II', data[translations + 8 * i:translations + 8 * i + 8])
        out.write(data[offset:offset + length].replace(b'\0', b'\n') + b'\n')
PY
}

thaiRun() { # the Thai letters and marks alone: one line without spaces
    messages th | python3 -c "
import sys
text = sys.stdin.buffer.read().decode('utf-8', 'replace')
sys.stdout.write(''.join(c for c in text if '\u0e01' <= c <= '\u0e4e' and not '\u0e50' <= c <= '\u0e59'))"
}

repeatTo() { # file
    local seed=$1.seed
    mv "$1" "$seed"
    [[ -s $seed ]] || { echo "unicode_bench.sh: no text for $1" >&2; exit 2; }
    : >"$1"
    while (($(stat -c %s "$1") < size)); do cat "$seed" >>"$1"; done
    rm "$seed"
}

licences() {
    cat /usr/share/common-licenses/*
}

declare -A source=([english]="licences" [russian]="manPages ru" [german]="manPages de"
                   [chinese]="manPages zh_CN" [thai]="messages th" [thairun]="thaiRun"
                   [hindi]="messages hi" [arabic]="messages ar")
languages=${LANGUAGES:-english russian german chinese thai thairun hindi arabic}
for language in $languages; do
    file=$work/$language.txt
    if [[ ! -s $file ]]; then
        ${source[$language]} >"$file"
        repeatTo "$file"
    fi
done

# The best of three runs after a warm-up, in seconds: wall time, or with TIME=cpu
# user + system time, which other work sharing the processor does not inflate.
best() {
    local bestTime="" format=%e
    [[ ${TIME:-wall} == cpu ]] && format='%U %S'
    "$@" >/dev/null
    for _ in 1 2 3; do
        local t
        t=$({ /usr/bin/time -f "$format" "$@" >/dev/null; } 2>&1 | tail -n 1)
        t=$(python3 -c "print(sum(map(float, '$t'.split())))")
        if [[ -z $bestTime ]] || python3 -c "import sys; sys.exit(not $t < $bestTime)"; then
            bestTime=$t
        fi
    done
    echo "$bestTime"
}

echo "MB/s by ${TIME:-wall} time"
printf '%-8s %8s %14s %14s %12s %12s\n' text MB unicode_MB/s unicode_pipe ascii_MB/s ascii_pipe
for language in $languages; do
    file=$work/$language.txt
    bytes=$(stat -c %s "$file")
    u=$(best "$cli" -q --seed 1 --letters=unicode "$file" -o /dev/null)
    up=$(best sh -c 'cat "$1" | "$2" -q --seed 1 --letters=unicode -o /dev/null' - "$file" "$cli")
    a=$(best "$cli" -q --seed 1 "$file" -o /dev/null)
    ap=$(best sh -c 'cat "$1" | "$2" -q --seed 1 -o /dev/null' - "$file" "$cli")
    python3 -c "b=$bytes/1e6; print(f'%-8s %8.1f %14.0f %14.0f %12.0f %12.0f' % ('$language', b, b/max($u,0.01), b/max($up,0.01), b/max($a,0.01), b/max($ap,0.01)))"
done
