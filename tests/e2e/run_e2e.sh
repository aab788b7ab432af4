#!/usr/bin/env bash
# Runs an end-to-end scenario against a program: its own virtual X server, a private
# D-Bus session with its accessibility bus, and the program driven over AT-SPI.
# usage: run_e2e.sh PROGRAM [--portable] [e2e.py options]
#   --portable  run a copy in a private folder: its settings must land beside it;
#               otherwise they must land in $XDG_CONFIG_HOME/quiffle/
set -euo pipefail
# The scenarios read the English texts: no translation from the machine's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
here=$(cd "$(dirname "$0")" && pwd)
program="$1"; shift
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
name=$(basename "$program")
settings="$XDG_CONFIG_HOME/quiffle/${name%.*}.ini"
if [ "${1:-}" = "--portable" ]; then
  shift
  mkdir "$work/bin"
  cp "$program" "$work/bin/quiffle"
  program="$work/bin/quiffle"
  settings="$work/bin/quiffle.ini"
fi

# -displayfd lets the server pick a free display itself; a server is used only once a
# client has reached it (on a machine shared by several test runs, a display number
# can be taken from under a new server). -noreset: by default the server resets when its
# last client leaves (the first check below, or the accessibility bus launcher), and a
# program that connects during that reset is dropped before it is answered.
start_xvfb() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -n 1 "$work/display")"
  for _ in $(seq 1 20); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
for attempt in 1 2 3; do
  start_xvfb && break
  kill "$xvfb" 2>/dev/null || true
  xvfb=""
  [ "$attempt" = 3 ] && { echo "no usable Xvfb" >&2; cat "$work/xvfb.log" >&2; exit 1; }
done

# Debian's pyatspi is built for the system's Python, whatever python3 is first on PATH.
# Qt's accessibility tables warn about every empty row they are asked for: noise here.
timeout 300 dbus-run-session -- /usr/bin/python3 -u "$here/e2e.py" "$program" "$work" \
  --settings-at "$settings" "$@" 2> >(grep -v -e 'QAccessibleTable::child' -e 'fd limit' >&2)
