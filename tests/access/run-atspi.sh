#!/usr/bin/env bash
# Runs an accessibility script against the program on a private D-Bus session,
# an X server of its own and the accessibility bus, in a scratch home folder.
# Usage: run-atspi.sh <program> <script>
set -euo pipefail
program=$(realpath "$1")
script=$(realpath "$2")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

dbus-run-session -- xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null" EXIT
    # The registry comes up with the bus; wait until it answers.
    for _ in $(seq 50); do
        if /usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount" 2>/dev/null; then
            break
        fi
        sleep 0.2
    done
    /usr/bin/python3 "$1" "$2"
' run-atspi "$script" "$program"
