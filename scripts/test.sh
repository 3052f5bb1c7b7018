#!/usr/bin/env bash
# Sets everything up, builds the suite with AddressSanitizer and
# UndefinedBehaviorSanitizer, starts a CUPS server with a PDF queue as the
# default printer, checks the formatting, and runs the whole test suite; then
# builds the tests of printing and of the random actions with
# ThreadSanitizer, with a program whose deliberate race must be reported, and
# runs them; then builds the benchmarks optimised and without sanitizers, and
# runs them one at a time to check their timing bounds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== build"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVELL_SANITIZE=ON -DVELL_BUILD_TESTS=ON
cmake --build build/test -j"$(nproc)"

echo "== printer"
bash scripts/start-print-queue.sh

echo "== tests"
export QT_QPA_PLATFORM=offscreen
cd build/test
ctest --output-on-failure -j"$(nproc)"

echo "== threads"
cd ../..
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=Debug -DVELL_TSAN=ON -DVELL_BUILD_TESTS=ON
cmake --build build/tsan -j"$(nproc)" --target thread_checked_tests
# Shorter random runs: the thread checks slow every action down.
(cd build/tsan && VELL_RANDOM_ACTIONS=300 ctest --output-on-failure -L threads)

echo "== timing"
cmake -S . -B build/timing -DCMAKE_BUILD_TYPE=Release -DVELL_SANITIZE=OFF -DVELL_BUILD_TESTS=ON
cmake --build build/timing -j"$(nproc)" --target bench_rtf bench_stalls bench_history
cd build/timing
ctest --output-on-failure -L benchmark
