#!/usr/bin/env bash
# Collects the marked texts as a translator's update does and fails on every
# complaint of lupdate: a tr() it cannot give a context, a class that marks
# texts without Q_OBJECT, a message it cannot read. Then checks that texts
# built by free functions and tables reached the file in their contexts.
# Usage: collect-texts.sh <lupdate> <source root> <folder>...
set -euo pipefail

lupdate=$1
root=$2
shift 2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

folders=()
for folder in "$@"; do
    folders+=("$root/$folder")
done

"$lupdate" -extensions cpp,h -no-obsolete -locations none "${folders[@]}" -ts "$scratch/texts.ts" \
    >"$scratch/out" 2>"$scratch/complaints"
if [ -s "$scratch/complaints" ]; then
    echo "lupdate complained:" >&2
    cat "$scratch/complaints" >&2
    exit 1
fi

# context|source text, as the .ts file writes it (XML-escaped, one line)
expected=(
    "ReportView|The printer reported an error."
    "ReportView|It is a named pipe, not a regular file."
    "Enneagram|Questions-Answers"
    "Enneagram|Your Vudidorovov Type is %1"
    "MainWindow|Click on the program of your choice to take the test."
    "MenuBars|&amp;Online Help"
    "Startup|Application is already running"
    "Features|Wide Left Margin"
    "Features|Choose one or more of the following options that suits your handwriting the most."
    "EnneagramExplanation|It shares the highest score, %1 of 6, with %n other type(s) (%2). When scores tie, the type with the higher number is shown, so it was chosen over %3, which would otherwise have come next."
)
failed=0
for entry in "${expected[@]}"; do
    context=${entry%%|*}
    text=${entry#*|}
    if ! awk -v context="$context" -v source="<source>$text</source>" '
        /<name>/ { name = $0; sub(/^ *<name>/, "", name); sub(/<\/name>$/, "", name) }
        { line = $0; sub(/^ */, "", line) }
        name == context && line == source { found = 1 }
        END { exit !found }' "$scratch/texts.ts"; then
        echo "not collected: [$context] $text" >&2
        failed=1
    fi
done
exit $failed
