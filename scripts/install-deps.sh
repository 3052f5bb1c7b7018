#!/usr/bin/env bash
# Installs what building, running and testing the suite needs on Debian 12.
# Packages already present are left alone, so a second run costs nothing.
set -euo pipefail

packages=(
    build-essential cmake clang-format
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
    fonts-dejavu-core
    # tests: a real RTF reader, a real print queue, PDF tools, an X server
    unrtf cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils xvfb xauth x11-utils
    # packaging checks
    desktop-file-utils appstream dpkg-dev file lintian
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
