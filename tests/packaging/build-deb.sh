#!/usr/bin/env bash
# Builds the Debian package from a build tree into a scratch folder and
# unpacks it into <scratch>/root the way dpkg installs it.
#
#     build-deb.sh <cpack> <build tree> <scratch folder>
set -euo pipefail
cpack=$1 build=$2 scratch=$3

rm -rf "$scratch"
mkdir -p "$scratch"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    exit 1
fi

shopt -s nullglob
debs=("$scratch"/out/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "expected one package, found ${#debs[@]}" >&2
    exit 1
fi
deb=${debs[0]}
dpkg-deb --info "$deb"

# dpkg-shlibdeps has read the program's libraries: Qt's widgets library is
# among the dependencies although no install rule names it.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libqt6svg6 libqt6sql6-sqlite libc6; do
    if ! grep -qE "(^|, )$library( |,|$)" <<<"$depends"; then
        echo "$library is missing from Depends: $depends" >&2
        exit 1
    fi
done

dpkg-deb --extract "$deb" "$scratch/root"
find "$scratch/root" -type f | sort
