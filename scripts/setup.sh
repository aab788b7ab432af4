#!/usr/bin/env bash
# Installs what building, running and testing the program need (Debian packages).
set -euo pipefail

packages=(
  cmake g++ make pkg-config binutils
  qt6-base-dev qt6-base-dev-tools libgl-dev libglib2.0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-comic-neue
  libcups2-dev cups printer-driver-cups-pdf poppler-utils
  xvfb xauth xdotool
  clang libclang-rt-14-dev
  dbus at-spi2-core python3-pyatspi
  desktop-file-utils appstream dpkg-dev file
)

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
