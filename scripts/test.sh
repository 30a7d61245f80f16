#!/usr/bin/env bash
# Installs what is missing, builds everything (game, resources, tests) and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 900)
# The same suite again under AddressSanitizer + UndefinedBehaviorSanitizer, leaks included.
scripts/test-sanitize.sh
# Every fuzz target for a bounded time from its seeds.
tests/fuzz/run_fuzzers.sh 20
# Last, with its own time budget: the game built for the web and played in a headless browser.
REX_WEB_TEST_BUDGET="${REX_WEB_TEST_BUDGET:-1800}" scripts/test-web.sh
