#!/usr/bin/env bash
# Installs what is missing, builds the game and its resources, and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREX_BUILD_TESTS=OFF -DREX_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)"
exec build/platform/desktop/rexclinic --resources build/Resources "$@"
