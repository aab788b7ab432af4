#!/usr/bin/env bash
# Builds the Debian packages, checks the desktop entry and metadata, installs the
# Python package alone and imports it with Debian's interpreter, then installs the
# program on this machine, starts it once from its desktop entry's Exec line (its
# settings must land in the XDG folder and survive a second start), runs the
# installed quiffle-cli (also through `python3 -m quiffle`) and quiffle-stimuli, and
# removes both packages again. Run as root (CI does).
# usage: scripts/package_check.sh [BUILD_FOLDER]  (QUIFFLE_SHOT=file.png: a screenshot too)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -o DPkg::Lock::Timeout=600 -y --no-install-recommends)

(cd "$build" && rm -f quiffle_*.deb python3-quiffle_*.deb && cpack -G DEB >/dev/null)
package=$(ls "$PWD/$build"/quiffle_*.deb)
python_package=$(ls "$PWD/$build"/python3-quiffle_*.deb)
for p in "$package" "$python_package"; do
  echo "== $p"
  dpkg-deb --info "$p" | grep -E '^ (Package|Version|Depends|Recommends):'
done
# The letter rule of every alphabet breaks words with ICU's data at run time.
dpkg-deb -f "$package" Depends | grep -q 'libicu' ||
  { echo "package_check: the package does not depend on ICU" >&2; exit 1; }

# Fonts for the scripts the window scrambles, so that no pane shows empty boxes.
for font in fonts-noto-core fonts-thai-tlwg fonts-noto-cjk; do
  dpkg-deb -f "$package" Recommends | grep -q "$font" ||
    { echo "package_check: the package does not recommend $font" >&2; exit 1; }
done

look=$(mktemp -d)
installed=0
python_installed=0
cleanup() {
  [ "$installed" = 1 ] && "${apt[@]}" purge quiffle >/dev/null
  [ "$python_installed" = 1 ] && "${apt[@]}" purge python3-quiffle >/dev/null
  rm -rf "$look"
}
trap cleanup EXIT
dpkg-deb -x "$package" "$look"
echo "== contents"
(cd "$look" && find . -type f | sort)
echo "== desktop-file-validate"
desktop-file-validate "$look"/usr/share/applications/*.desktop && echo "no complaints"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$look"/usr/share/metainfo/*.metainfo.xml

echo "== the Python package alone, with Debian's interpreter"
site=/usr/lib/python3/dist-packages/quiffle
[ -e "$site" ] && { echo "$site exists already: not touching it" >&2; exit 1; }
python_installed=1
"${apt[@]}" install "$python_package" >/dev/null
# From an empty folder, with nothing of the build tree on the path.
(cd "$look" && env -u PYTHONPATH /usr/bin/python3 -I - "$site" <<'PY'
import os, sys
import quiffle
site = sys.argv[1]
assert os.path.dirname(quiffle.__file__) == site, quiffle.__file__
print("imported", quiffle.__file__, quiffle.__version__, "ICU", quiffle.ICU_VERSION)
PY
)

echo "== install"
[ -e /usr/bin/quiffle ] && { echo "/usr/bin/quiffle exists already: not touching it" >&2; exit 1; }
installed=1
"${apt[@]}" install "$package" >/dev/null
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.flarb.quiffle.desktop)
program=$(command -v "${exec_line%% *}")
# "Open With" hands the chosen files over through %F; text files are offered to it.
[ "${exec_line#* }" = "%F" ] || { echo "package_check: Exec takes no files: $exec_line" >&2; exit 1; }
grep -qx 'MimeType=text/plain;' /usr/share/applications/org.flarb.quiffle.desktop ||
  { echo "package_check: the desktop entry offers no text files" >&2; exit 1; }
echo "desktop entry starts: $exec_line -> $program"

echo "== installed program: a session, as a screen reader sees it"
tests/e2e/run_e2e.sh "$program" --scenario session --tree "$look/tree.txt" ${QUIFFLE_SHOT:+--shot "$QUIFFLE_SHOT"}
cat "$look/tree.txt"
echo "== installed program, two starts"
tests/e2e/run_e2e.sh "$program" --scenario settings
[ ! -e /usr/bin/quiffle.ini ] || { echo "settings were written into /usr/bin" >&2; exit 1; }

echo "== installed quiffle-cli"
/usr/bin/quiffle-cli --version
echo "Hello wonderful world" | /usr/bin/quiffle-cli --seed 1
# The installed module and the installed program give the same bytes.
(cd "$look" && env -u PYTHONPATH /usr/bin/python3 -I -m quiffle --version)
from_module=$(cd "$look" && env -u PYTHONPATH /usr/bin/python3 -I -c \
  'import quiffle; print(quiffle.scramble("Hello wonderful world", seed=1, mode="swap"))')
from_cli=$(echo "Hello wonderful world" | /usr/bin/quiffle-cli --seed 1 --mode=swap)
[ "$from_module" = "$from_cli" ] ||
  { echo "package_check: the module gives '$from_module', quiffle-cli '$from_cli'" >&2; exit 1; }
echo "the module scrambles as quiffle-cli does: $from_module"
echo "== installed quiffle-stimuli"
/usr/bin/quiffle-stimuli --version
printf 'casino\nanimal\n' | /usr/bin/quiffle-stimuli --seed 1 --conditions=base,TL,SL

echo "== remove"
"${apt[@]}" purge quiffle python3-quiffle >/dev/null
installed=0
python_installed=0
[ ! -e /usr/bin/quiffle ] && [ ! -e /usr/share/applications/org.flarb.quiffle.desktop ] &&
  [ ! -e "$site" ]
echo "package check passed"
