#!/usr/bin/env bash
# Installs what building, running and testing the suite needs on Debian 12.
# Packages already present are left alone, so a second run costs nothing.
set -euo pipefail

packages=(
    build-essential cmake clang-format
    # faster builds: Ninja, and a compiler cache for rebuilds
    ninja-build ccache
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
    # the results store: Qt SQL (in qt6-base-dev) and its SQLite driver
    libqt6sql6-sqlite
    # lupdate and lrelease, and CMake's qt_add_translations
    qt6-tools-dev qt6-l10n-tools
    fonts-dejavu-core
    # Qt's own texts in the suite's languages; glyphs for Chinese and Arabic
    qt6-translations-l10n fonts-noto-cjk fonts-noto-core
    # tests: a real RTF reader, a real print queue, PDF tools, an X server
    unrtf cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils xvfb xauth x11-utils
    # the accessibility test: a D-Bus session, the accessibility bus and its Python client
    dbus dbus-daemon at-spi2-core python3-pyatspi
    # the check that the sample pictures are the drawing tool's output
    python3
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
