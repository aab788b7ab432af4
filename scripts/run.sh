#!/usr/bin/env bash
# Sets up what the window program needs, builds only that program, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh program
# Tests, benchmarks and the Python package are left out, so their packages need not
# be there; a later scripts/test.sh turns them on again.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DQUIFFLE_BUILD_BENCH=OFF -DQUIFFLE_BUILD_PYTHON=OFF >/dev/null
cmake --build build -j"$(nproc)" --target quiffle
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: start the program under a virtual one with: xvfb-run -a build/quiffle"
  exit 0
fi
exec build/quiffle
