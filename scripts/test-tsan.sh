#!/usr/bin/env bash
# The engine's threads under ThreadSanitizer: builds the io and render tests (the settings
# writer, the user defaults, the texture cache and its decoder) in build-tsan and runs each suite
# REX_TSAN_REPEAT times over (default 20), stopping at the first report. Not part of CI: the
# build alone takes minutes on two cores. A run of the same tests in another build at the same
# time is harmless: every fixture writes in a folder of its own process.
#
# Environment: REX_TSAN_BUILD (the build folder, default build-tsan), REX_TSAN_REPEAT,
#              REX_JOBS (parallel compile jobs, default 8).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${REX_TSAN_BUILD:-build-tsan}"
repeat="${REX_TSAN_REPEAT:-20}"
flags=-fsanitize=thread
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREX_BUILD_RESOURCES=OFF \
  -DREX_BUILD_BENCH=OFF -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
nice cmake --build "$build" -j"${REX_JOBS:-8}" --target rex_io_tests rex_render_tests

export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/sanitize/tsan.supp"
export SDL_AUDIODRIVER=dummy
for suite in io/rex_io_tests render/rex_render_tests; do
  "$build/tests/$suite" --gtest_repeat="$repeat" --gtest_brief=1
done
echo "test-tsan.sh: no race in $repeat runs of each suite"
