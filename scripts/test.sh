#!/usr/bin/env bash
# Sets everything up, builds, and runs every test (core, window, command line, smoke).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build
# Two at a time per processor: many entries spend their time waiting on a timer, the
# print server or the accessibility bus.
ctest --output-on-failure -j"$((2 * $(nproc)))"
