#!/usr/bin/env bash
# Starts a headless Weston and, inside it, the window program's Wayland run
# (wayland_run.cpp) over a text of several MB given on its command line.
# Exits 77 (a skip) where no compositor can start.
set -euo pipefail
program="$1"
skip() { echo "SKIPPED: $1"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed (scripts/setup.sh installs it)"
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-* >/dev/null 2>&1 ||
  skip "Qt's Wayland platform plugin is not installed (qt6-wayland)"

work=$(mktemp -d)
chmod 700 "$work"
weston_pid=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work"
weston --backend=headless-backend.so --use-pixman --socket=quiffle-wayland --idle-time=0 \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do
  [ -S "$work/quiffle-wayland" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
[ -S "$work/quiffle-wayland" ] || { cat "$work/weston.log"; skip "weston did not start"; }

# The program keeps its settings beside itself: a copy in the work folder.
cp "$program" "$work/quiffle"
# About 6 MB of English words.
head -c 6000000 \
  < <(yes "The quick brown fox jumps over the lazy dog beside the riverbank, quietly.") \
  >"$work/story.txt"
# Under the sanitizers, no leak check here: libwayland-client and Qt's Wayland plugin
# (unloaded at exit, so its frames have no name to suppress) keep allocations until
# the process ends. Our own code's leaks are checked by every other test.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  WAYLAND_DISPLAY=quiffle-wayland QT_QPA_PLATFORM=wayland \
  "$work/quiffle" "$work/story.txt" "$work/saved.txt"
