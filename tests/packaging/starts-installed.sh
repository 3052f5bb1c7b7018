#!/usr/bin/env bash
# Starts the program of an unpacked package the way its desktop entry does,
# on a virtual X display with a fresh home folder, and waits for its main
# window to be shown.
#
#     starts-installed.sh <unpacked package root> <main window caption>
set -euo pipefail

if [ "${1:-}" != --on-display ]; then
    root=$(cd "$1" && pwd) caption=$2
    for tool in xvfb-run xwininfo; do
        command -v "$tool" >/dev/null || { echo "$tool is needed (xvfb, x11-utils)" >&2; exit 1; }
    done
    entries=("$root"/usr/share/applications/*.desktop)
    [ ${#entries[@]} -eq 1 ] || { echo "expected one desktop entry: ${entries[*]}" >&2; exit 1; }

    # The entry's command, with its field codes (%f, %U, ...) dropped.
    read -ra command <<<"$(sed -n 's/^Exec=//p' "${entries[0]}" | head -n 1)"
    args=()
    for word in "${command[@]:1}"; do
        [[ $word == %? ]] || args+=("$word")
    done
    case ${command[0]} in
    /*) program=$root${command[0]} ;;
    *) program=$root/usr/bin/${command[0]} ;; # found on PATH once installed under /usr
    esac

    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -m 700 "$scratch/home" "$scratch/runtime"
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        env -u QT_QPA_PLATFORM HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
        XDG_CONFIG_HOME="$scratch/home/.config" ASAN_OPTIONS=detect_leaks=0 \
        bash "$0" --on-display "$caption" "$scratch/program.log" "$program" "${args[@]}"
    exit
fi

caption=$2 log=$3
shift 3
"$@" >"$log" 2>&1 &
pid=$!
for _ in $(seq 150); do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the program ended before showing its main window:" >&2
        cat "$log" >&2
        exit 1
    fi
    for window in $(xwininfo -root -tree | grep -F "\"$caption\"" | awk '{print $1}'); do
        if xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
            xwininfo -id "$window" | sed -n 's/^xwininfo: //p; /Width:/p; /Height:/p'
            kill "$pid"
            wait "$pid" || true
            exit 0
        fi
    done
    sleep 0.2
done
echo "no window \"$caption\" was shown within 30 seconds; windows:" >&2
xwininfo -root -tree >&2
kill "$pid"
cat "$log" >&2
exit 1
