#!/usr/bin/env bash
# Starts the real program under a virtual X server, waits for its main window,
# quits it through File > Exit and checks that it ends by itself.
set -euo pipefail
# The program speaks the locale's language; this test looks for its English titles.
export LC_ALL=C.UTF-8
unset LANGUAGE
exe="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/quiffle"   # the program keeps its settings beside itself

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
"$1" &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^FLARB quiffle program$' | head -n 1)
echo "main window $win"
# The menus open once the splash has closed: wait for the About box to go.
for _ in $(seq 1 300); do
  xdotool search --onlyvisible --name '^About FLARB quiffle program$' >/dev/null 2>&1 || break
  sleep 0.1
done
sleep 0.3
xdotool windowfocus --sync "$win" || true
xdotool key --delay 200 alt+f x
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "program ended"; exit 0; }
  sleep 0.1
done
echo "program did not end after Exit" >&2
kill "$pid"
exit 1
DRIVE
chmod +x "$work/drive.sh"
# -noreset: a client connecting while the server resets after its last client left is dropped.
XDG_RUNTIME_DIR="$work" xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$work/drive.sh" "$work/quiffle"
