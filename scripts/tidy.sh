#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every source file of ours; any
# finding fails.
#   scripts/tidy.sh [folder for its compile commands, default build-tidy]
# The folder is configured on its own, file by file and without precompiled headers
# (clang cannot read GCC's, and a build in batches lists the batches, not our
# files); only the moc output that a test includes is generated there.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build-tidy}"
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DBUILD_TESTING=ON -DQUIFFLE_BUILD_BENCH=ON -DQUIFFLE_PRECOMPILE=OFF \
  -DQUIFFLE_UNITY_TESTS=OFF -DCMAKE_AUTOGEN_ORIGIN_DEPENDS=OFF >/dev/null
cmake --build "$folder" --target ui_tests_autogen >/dev/null
# Generated sources (moc, resources) live in the build folder and are not ours.
run-clang-tidy-22 -quiet -p "$folder" -j "$(nproc)" "^$PWD/(core|platform|ui|util|cli|app|tests|bench)/" \
  2>&1 | { grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^clang-tidy-22 ' || true; }
