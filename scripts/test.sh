#!/usr/bin/env bash
# Sets everything up and checks the formatting; builds the suite with
# AddressSanitizer and UndefinedBehaviorSanitizer, starts a CUPS server with a
# PDF queue as the default printer, and runs every test but the benchmarks and
# the package's; then builds the tests of printing and of the random actions
# with ThreadSanitizer, with a program whose deliberate race must be
# reported, and runs them; last, builds the suite optimised and without
# sanitizers, runs the benchmarks one at a time to check their timing bounds,
# and builds and checks the Debian package. Each configuration is built once;
# the time of each stage is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

stage_names=()
stage_seconds=()
stage=""
stage_start=$SECONDS
end_stage() {
    if [ -n "$stage" ]; then
        stage_names+=("$stage")
        stage_seconds+=($((SECONDS - stage_start)))
    fi
    stage=""
}
begin_stage() {
    end_stage
    stage=$1
    stage_start=$SECONDS
    echo "== $stage"
}
print_times() {
    local status=$?
    end_stage
    echo "== times"
    local i
    for i in "${!stage_names[@]}"; do
        printf '%-22s %4d:%02d\n' "${stage_names[$i]}" $((stage_seconds[i] / 60)) $((stage_seconds[i] % 60))
    done
    printf '%-22s %4d:%02d\n' total $((SECONDS / 60)) $((SECONDS % 60))
    if [ $status -ne 0 ] && [ ${#stage_names[@]} -gt 0 ]; then
        echo "failed in stage: ${stage_names[-1]}"
    fi
}
trap print_times EXIT

# Configures a build tree with Ninja when it is new (a tree made before keeps
# its generator).
configure() {
    local tree=$1
    shift
    local generator=()
    [ -f "$tree/CMakeCache.txt" ] || generator=(-G Ninja)
    cmake -S . -B "$tree" "${generator[@]}" "$@"
}
jobs=$(nproc)

begin_stage "packages"
bash scripts/install-deps.sh

begin_stage "formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

begin_stage "sanitizers: build"
configure build/test -DCMAKE_BUILD_TYPE=Debug -DVELL_SANITIZE=ON -DVELL_BUILD_TESTS=ON
cmake --build build/test -j"$jobs"

begin_stage "printer"
bash scripts/start-print-queue.sh

export QT_QPA_PLATFORM=offscreen
begin_stage "sanitizers: tests"
# The benchmarks and the package are checked in the optimised build below.
(cd build/test && ctest --output-on-failure -j"$jobs" -LE 'benchmark|packaging')

begin_stage "threads: build"
configure build/tsan -DCMAKE_BUILD_TYPE=Debug -DVELL_TSAN=ON -DVELL_BUILD_TESTS=ON
cmake --build build/tsan -j"$jobs" --target thread_checked_tests

begin_stage "threads: tests"
# Shorter random runs: the thread checks slow every action down.
(cd build/tsan && VELL_RANDOM_ACTIONS=300 ctest --output-on-failure -j"$jobs" -L threads)

begin_stage "optimised: build"
configure build/timing -DCMAKE_BUILD_TYPE=Release -DVELL_SANITIZE=OFF -DVELL_BUILD_TESTS=ON
cmake --build build/timing -j"$jobs" --target benchmark_tests packaging_tests

begin_stage "optimised: tests"
# The benchmarks run one at a time (RUN_SERIAL), the package's checks beside
# each other.
(cd build/timing && ctest --output-on-failure -j"$jobs" -L 'benchmark|packaging')
end_stage
