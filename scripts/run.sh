#!/usr/bin/env bash
# Sets everything up, builds, and starts the window program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: start the program under a virtual one with: xvfb-run -a build/quiffle"
  exit 0
fi
exec build/quiffle
