#!/usr/bin/env bash
# The sample pictures and icons in the tree are what the drawing tool writes:
# a picture edited by hand, or a change to the tool whose pictures were never
# written out again, shows up here.
set -euo pipefail
root=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$root/tools/draw_samples.py" "$out"
status=0
diff -r "$out/resources/graphology/pictures" "$root/resources/graphology/pictures" >/dev/null || status=1
diff -r "$out/resources/icons" "$root/resources/icons" >/dev/null || status=1
if [ $status -ne 0 ]; then
    echo "pictures differ from what tools/draw_samples.py draws; run it and commit its output:" >&2
    diff -rq "$out/resources/graphology/pictures" "$root/resources/graphology/pictures" >&2 || true
    diff -rq "$out/resources/icons" "$root/resources/icons" >&2 || true
fi
exit $status
