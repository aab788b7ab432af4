#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every source file of ours that the
# build folder compiles; any finding fails.
#   scripts/tidy.sh [build folder inside the source tree, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
[ -f "$build/compile_commands.json" ] || {
  echo "tidy: $build/compile_commands.json is missing; configure with a preset (cmake --preset dev)" >&2
  exit 1
}
# The commands as clang-tidy needs them, in $build/tidy: without GCC's precompiled
# headers, which clang cannot read (every source includes what it uses, so it parses
# the same code), and without GCC's own warning options.
commands="$build/tidy"
mkdir -p "$commands"
python3 - "$build/compile_commands.json" "$commands/compile_commands.json" <<'PY'
import json, re, sys
entries = json.load(open(sys.argv[1]))
for e in entries:
    e["command"] = re.sub(r" -Winvalid-pch| -include \S*cmake_pch\.hxx| -Wno-subobject-linkage", "",
                          e["command"])
json.dump(entries, open(sys.argv[2], "w"), indent=1)
PY
# A build in batches (the ci preset) compiles generated files under $build/.../Unity/
# that include our sources; clang-tidy then parses the Qt and GoogleTest headers once
# a batch instead of once a source, and reports each finding at its line in our
# source. Each batch folder gets the checks of the sources it includes (the tests'
# under $build/tests/), less the one against including a .cpp file, which is what a
# batch is made of.
rm -f "$build/.clang-tidy"
python3 - tests/.clang-tidy "$build" <<'PY'
import os, sys
tests = open(sys.argv[1]).read().replace("Checks: >\n", "Checks: >\n  -bugprone-suspicious-include,\n", 1)
product = "InheritParentConfig: true\nChecks: >\n  -bugprone-suspicious-include\n"
build = sys.argv[2]
for folder, dirs, _ in os.walk(build):
    if os.path.basename(folder) == "Unity":
        text = tests if os.path.relpath(folder, build).startswith("tests" + os.sep) else product
        with open(os.path.join(folder, ".clang-tidy"), "w") as f:
            f.write("# Written by scripts/tidy.sh.\n" + text)
PY
# Generated sources (moc, resources) are not ours; the batch files only include ours.
run-clang-tidy-22 -quiet -p "$commands" -j "$(nproc)" \
  "^$PWD/((core|platform|ui|util|cli|stimuli|app|tests|bench|python)/|$build/.*/Unity/unity_)" \
  2>&1 | { grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^clang-tidy-22 ' || true; }
