#!/usr/bin/env bash
# Configures build/ and builds it: every target, or only those named.
#   scripts/build.sh [target ...]
# QUIFFLE_PRESET picks the configure preset (dev by default; CI uses ci, which makes
# every warning an error).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset "${QUIFFLE_PRESET:-dev}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
