#!/usr/bin/env bash
# Builds the game and every test with AddressSanitizer + UndefinedBehaviorSanitizer (leaks
# detected too) in build-asan and runs the whole suite there, the monkey runs included.
#
# The resource folder of the normal build is reused (scripts/test.sh builds it first), so this
# pass spends its time on the C++ only; without one, it builds its own. The resource tools'
# Python tests (label "resources") have nothing to sanitize and are left to the normal pass.
#
# Environment: REX_RESOURCES (the folder to reuse, default build/Resources),
#              REX_SANITIZE_BUILD (the build folder, default build-asan).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
jobs="$(nproc)"
build="${REX_SANITIZE_BUILD:-build-asan}"
resources="${REX_RESOURCES:-build/Resources}"

# A link left by an earlier run is made again below, or dropped so that resources are built.
[ -L "$build/Resources" ] && rm "$build/Resources"
reuse=OFF
[ -d "$resources" ] && [ ! -e "$build/Resources" ] && reuse=ON
build_resources=ON
[ "$reuse" = ON ] && build_resources=OFF
cmake -S . -B "$build" -DREX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DREX_BUILD_BENCH=OFF \
  -DREX_BUILD_RESOURCES="$build_resources"
[ "$reuse" = ON ] && ln -s "$(realpath "$resources")" "$build/Resources"
cmake --build "$build" -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/sanitize/lsan.supp:print_suppressions=0"
export SDL_AUDIODRIVER=dummy
cd "$build"
ctest --output-on-failure -j"$jobs" --timeout 1800 -LE resources -E '^JniHost\.'

# The phone library inside a Java VM: the sanitizer runtime has to be loaded before the VM, the
# VM catches its own segmentation faults, and what the VM allocates is not ours to account for.
preload="$(gcc -print-file-name=libasan.so) $(gcc -print-file-name=libubsan.so)"
LD_PRELOAD="$preload" ASAN_OPTIONS=detect_leaks=0:handle_segv=0:abort_on_error=1 \
  ctest --output-on-failure --timeout 600 -R '^JniHost\.'

# The desktop window on a virtual display, closed as a window manager would (SIGTERM becomes the
# window's quit event): it must exit 0 with the leak checker on. The build folder may be given
# relative to the checkout, so this runs from there.
cd "$root"
"$root/scripts/desktop-leak-check.sh" "$build/platform/desktop/rexclinic" "$resources"
