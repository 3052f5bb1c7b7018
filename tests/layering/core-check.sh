#!/usr/bin/env bash
# Configures small projects whose libraries link like ours, and checks that
# the configuration stops exactly when a logic library reaches a Qt module
# other than Core, or a test of logic reaches a graphical one.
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

failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name kind links expected <<<"$entry"
    if [ "$kind" = test ]; then
        make="add_executable(logic empty.cpp)"
        mark="vell_core_test(logic)"
    else
        make="add_library(logic STATIC empty.cpp)"
        mark="vell_core_library(logic)"
    fi
    dir="$scratch/${name// /_}"
    mkdir -p "$dir/src"
    : >"$dir/src/empty.cpp"
    cat >"$dir/src/CMakeLists.txt" <<CMAKE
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
$make
target_link_libraries(logic $( [[ $links == PRIVATE* ]] || echo PUBLIC) $links)
$mark
# A widget library on top of the logic is no concern of the rule.
add_library(widgets INTERFACE)
target_link_libraries(widgets INTERFACE logic Qt6::Widgets)
vell_check_core_libraries()
CMAKE
    output=$("$cmake" -S "$dir/src" -B "$dir/build" 2>&1)
    status=$?
    # CMake wraps its messages: read them as one line.
    flat=$(tr -s ' \n' '  ' <<<"$output")
    if [ "$expected" = ok ]; then
        if [ $status -ne 0 ]; then
            echo "FAIL $name: the configuration stopped:" >&2
            echo "$output" >&2
            failed=1
        fi
    elif [ $status -eq 0 ] || ! grep -q "links Qt $expected " <<<"$flat"; then
        echo "FAIL $name: expected a stop naming Qt $expected, got status $status:" >&2
        echo "$output" >&2
        failed=1
    fi
done
exit $failed
