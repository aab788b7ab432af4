#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every source file of ours that the
# build folder compiles; any finding fails.
#   scripts/tidy.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
[ -f "$build/compile_commands.json" ] || {
  echo "tidy: $build/compile_commands.json is missing; configure with a preset (cmake --preset dev)" >&2
  exit 1
}
# Generated sources (moc, resources) live in the build folder and are not ours.
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "^$PWD/(core|platform|ui|util|cli|app|tests|bench)/" \
  2>&1 | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^clang-tidy-14 '
exit "${PIPESTATUS[0]}"
