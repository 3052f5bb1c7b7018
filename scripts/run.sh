#!/usr/bin/env bash
# Sets everything up, builds the suite and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVELL_BUILD_TESTS=OFF
cmake --build build/release -j"$(nproc)"
exec build/release/app/vell "$@"
