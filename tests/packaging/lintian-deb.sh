#!/usr/bin/env bash
# Holds the Debian package that build-deb.sh made to Debian's rules: lintian
# must find no error and no warning (its informational notes are shown but
# pass), and the newest entries of the package's changelog and of the
# metainfo's release list are for the version being packaged.
#
#     lintian-deb.sh <scratch folder>
set -euo pipefail
scratch=$1

shopt -s nullglob
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package in $scratch/out, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}

status=0
# Overrides shipped in the package are honoured and listed (O:) with their
# reasons, so that each one is seen. Lintian's own exit status would count
# a listed override as a failure: the verdict is read off the tags instead.
if ! report=$(lintian --fail-on none --display-info --show-overrides --tag-display-limit 0 "$deb"); then
    echo "lintian did not finish" >&2
    status=1
fi
echo "$report"
if grep -qE '^(E|W): ' <<<"$report"; then
    echo "lintian reports errors or warnings" >&2
    status=1
fi

version=$(dpkg-deb --field "$deb" Version)
package=$(dpkg-deb --field "$deb" Package)
doc=$scratch/root/usr/share/doc/$package
changelog_version=$(zcat "$doc/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version)
if [ "$changelog_version" != "$version" ]; then
    echo "the changelog's newest entry is for $changelog_version, the package is $version" >&2
    status=1
fi

upstream=${version%-*}
metainfo=("$scratch"/root/usr/share/metainfo/*.metainfo.xml)
newest_release=$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "${metainfo[0]}" | head -n 1)
if [ "$newest_release" != "$upstream" ]; then
    echo "the metainfo's newest release is ${newest_release:-missing}, the package is $upstream" >&2
    status=1
fi
exit $status
