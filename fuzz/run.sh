#!/usr/bin/env bash
# Builds the fuzz programs with clang (AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer) into build-fuzz/ and runs each for a fixed time from its stored
# seeds, as many at once as there are processors. Prints one line of figures per
# program; fails when any program finds a fault, whose input is kept in
# build-fuzz/findings/.
#   fuzz/run.sh [seconds per program, default 25] [program ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-25}"
shift || true
build=build-fuzz

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQUIFFLE_BUILD_FUZZ=ON -DQUIFFLE_BUILD_GUI=OFF -DQUIFFLE_BUILD_BENCH=OFF \
  -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DQUIFFLE_UNITY=ON >/dev/null
if [ $# -eq 0 ]; then
  set -- $(ls fuzz/corpus)
fi
cmake --build "$build" -j"$(nproc)" --target "$@"

mkdir -p "$build/findings"
# The settings-file program writes a file per input: keep that in memory.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

fuzz_one() {
  local name=$1 work="$build/corpus/$1" status=0   # new inputs go to work; the stored seeds stay as they are
  mkdir -p "$work"
  "$build/fuzz/$name" "$work" "fuzz/corpus/$name" \
    -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$name-" >"$build/$name.log" 2>&1 ||
    status=$?
  echo "${status:-0}" >"$build/$name.status"
}
for name in "$@"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  fuzz_one "$name" &
done
wait

printf '%-22s %10s %9s %6s %6s %9s\n' program runs execs/s cov corpus findings
failed=0
for name in "$@"; do
  log="$build/$name.log"
  status=$(cat "$build/$name.status")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  corpus=$(grep -o 'corp: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  findings=$(ls "$build/findings" | grep -c "^$name-" || true)
  printf '%-22s %10s %9s %6s %6s %9s\n' "$name" "${runs:-?}" "${speed:-?}" "${cov:-?}" \
    "${corpus:-?}" "$findings"
  if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    echo "fuzz: $name found a fault; its log is $log:" >&2
    tail -n 40 "$log" >&2
    failed=1
  fi
done
exit "$failed"
