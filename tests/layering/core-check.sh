#!/usr/bin/env bash
# Configures one small project whose libraries link like ours, one set of
# targets per case, and checks that the configuration fails naming exactly
# the logic libraries that reach a Qt module other than Core and the tests of
# logic that reach a graphical one, with that module, and nothing else.
# Usage: core-check.sh <cmake> <CoreLibraries.cmake>
set -uo pipefail

cmake=$1
rules=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# name|what "logic" is: library or test|its links|expected: ok, or the module named
cases=(
    "core only|library|Qt6::Core|ok"
    "core through a helper|library|helper_core|ok"
    "gui directly|library|Qt6::Core Qt6::Gui|Gui"
    "widgets through a helper|library|helper_widgets|Widgets"
    "widgets through two helpers|library|helper_outer|Widgets"
    "private gui of a static library|library|PRIVATE Qt6::Gui|Gui"
    "a library with the test module|library|Qt6::Core Qt6::Test|Test"
    "test with the test and sql modules|test|Qt6::Core Qt6::Test Qt6::Sql|ok"
    "test with widgets through two helpers|test|Qt6::Test helper_outer|Widgets"
)

mkdir -p "$scratch/src"
: >"$scratch/src/empty.cpp"
project=$scratch/src/CMakeLists.txt
cat >"$project" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(layering CXX)
include($rules)
foreach(module Core Gui Widgets Test Sql)
    add_library(Qt6::\${module} INTERFACE IMPORTED)
endforeach()
add_library(helper_core INTERFACE)
target_link_libraries(helper_core INTERFACE Qt6::Core)
add_library(helper_widgets INTERFACE)
target_link_libraries(helper_widgets INTERFACE Qt6::Widgets)
add_library(helper_outer INTERFACE)
target_link_libraries(helper_outer INTERFACE helper_core helper_widgets)
CMAKE

# The cases' targets logic_<n>, each with a widget library on top of it,
# which is no concern of the rule.
violations=0
for i in "${!cases[@]}"; do
    IFS='|' read -r name kind links expected <<<"${cases[$i]}"
    logic=logic_$i
    if [ "$kind" = test ]; then
        echo "add_executable($logic empty.cpp)" >>"$project"
        mark="vell_core_test($logic)"
    else
        echo "add_library($logic STATIC empty.cpp)" >>"$project"
        mark="vell_core_library($logic)"
    fi
    cat >>"$project" <<CMAKE
target_link_libraries($logic $( [[ $links == PRIVATE* ]] || echo PUBLIC) $links)
$mark
add_library(widgets_$i INTERFACE)
target_link_libraries(widgets_$i INTERFACE $logic Qt6::Widgets)
CMAKE
    [ "$expected" = ok ] || violations=$((violations + 1))
done
echo "vell_check_core_libraries()" >>"$project"

output=$("$cmake" -S "$scratch/src" -B "$scratch/build" 2>&1)
status=$?
# CMake wraps its messages: read them as one line.
flat=$(tr -s ' \n' '  ' <<<"$output")

failed=0
if [ $status -eq 0 ]; then
    echo "FAIL: the configuration went through" >&2
    failed=1
fi
errors=$(grep -c '^CMake Error' <<<"$output")
if [ "$errors" -ne "$violations" ]; then
    echo "FAIL: expected $violations errors, one per breaking case, got $errors" >&2
    failed=1
fi
for i in "${!cases[@]}"; do
    IFS='|' read -r name kind links expected <<<"${cases[$i]}"
    if [ "$expected" = ok ]; then
        if grep -qE "logic_$i (is|tests) " <<<"$flat"; then
            echo "FAIL $name: named although it keeps the rule" >&2
            failed=1
        fi
    elif ! grep -qE "logic_$i [^.]*links Qt $expected " <<<"$flat"; then
        echo "FAIL $name: expected logic_$i to be named with Qt $expected" >&2
        failed=1
    fi
done
[ $failed -eq 0 ] || echo "$output" >&2
exit $failed
