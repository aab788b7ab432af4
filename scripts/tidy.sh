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
# clang cannot read GCC's precompiled headers: give clang-tidy the commands without
# them (every source includes what it uses, so it parses the same code).
commands="$build/tidy"
mkdir -p "$commands"
python3 - "$build/compile_commands.json" "$commands/compile_commands.json" <<'PY'
import json, re, sys
entries = json.load(open(sys.argv[1]))
for e in entries:
    e["command"] = re.sub(r" -Winvalid-pch| -include \S*cmake_pch\.hxx", "", e["command"])
json.dump(entries, open(sys.argv[2], "w"), indent=1)
PY
# Generated sources (moc, resources) live in the build folder and are not ours.
run-clang-tidy-22 -quiet -p "$commands" -j "$(nproc)" "^$PWD/(core|platform|ui|util|cli|app|tests|bench)/" \
  2>&1 | { grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^clang-tidy-22 ' || true; }
