#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the program need:
# the one list of them, which CI installs too.
#   scripts/setup.sh                 everything: the programs, tests, benchmarks, fuzzing
#   scripts/setup.sh program         only what building and starting the window program needs
#   scripts/setup.sh everything p q  everything, and the packages p and q beside it
# Only what is missing is installed, after the package lists are brought up to date.
set -euo pipefail

program=(
  cmake g++ make pkg-config binutils
  qt6-base-dev qt6-base-dev-tools libgl-dev libglib2.0-dev libcups2-dev libicu-dev libre2-dev
  libsimdjson-dev libcsv-dev libxlsxwriter-dev libhunspell-dev
  qt6-l10n-tools qt6-translations-l10n
  fonts-liberation2 fonts-comic-neue
)
everything=(
  "${program[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  cups printer-driver-cups-pdf poppler-utils
  xvfb xauth xdotool weston qt6-wayland
  clang libclang-rt-14-dev clang-tidy-22
  dbus at-spi2-core python3-pyatspi
  desktop-file-utils appstream dpkg-dev file
  manpages-ru manpages-de manpages-fr manpages-zh
  hunspell-en-us python3-openpyxl
  pybind11-dev python3-pybind11 python3-pytest python3-hypothesis python3-dask python3-distributed
)
case "${1:-everything}" in
  program) packages=("${program[@]}") ;;
  everything) packages=("${everything[@]}") ;;
  *)
    echo "usage: scripts/setup.sh [everything|program] [package ...]" >&2
    exit 2
    ;;
esac
if [ $# -gt 0 ]; then shift; fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
