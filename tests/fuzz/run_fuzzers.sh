#!/usr/bin/env bash
# Builds every libFuzzer target of tests/fuzz (one per *Fuzz.cpp) with clang and runs each for a
# bounded time on a working copy of its seed corpus. Exits non-zero when any target crashes.
#
#   tests/fuzz/run_fuzzers.sh [seconds per target, default 30]
#
# Environment: REX_FUZZ_BUILD (build folder, default build-fuzz), REX_FUZZ_ONLY (one target name).
# A target's seeds are corpus/<name>/ (corpus/shapes/ for ShapeFileFuzz, see below); a file
# <name>.dict next to its source is handed to it as a libFuzzer dictionary. Crashing inputs land
# in <build>/fuzz-artifacts/<name>/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
seconds="${1:-30}"
build="${REX_FUZZ_BUILD:-$root/build-fuzz}"

# Seed folders whose name differs from the target's.
declare -A seeds_of=([ShapeFileFuzz]=shapes)

targets=()
for source in "$here"/*Fuzz.cpp; do
  name="$(basename "$source" .cpp)"
  [ -n "${REX_FUZZ_ONLY:-}" ] && [ "$name" != "$REX_FUZZ_ONLY" ] && continue
  targets+=("$name")
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $here" >&2; exit 1; }

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DREX_FUZZ=ON -DREX_BUILD_TESTS=OFF \
  -DREX_BUILD_BENCH=OFF -DREX_BUILD_RESOURCES=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

failed=0
summary=()
for name in "${targets[@]}"; do
  seeds="$here/corpus/${seeds_of[$name]:-$name}"
  work="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name/"
  mkdir -p "$work" "$artifacts"
  args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts")
  [ -f "$here/$name.dict" ] && args+=(-dict="$here/$name.dict")
  dirs=("$work")
  [ -d "$seeds" ] && dirs+=("$seeds")
  log="$build/fuzz-$name.log"
  echo "== $name: ${seconds}s"
  status=0
  "$build/tests/fuzz/$name" "${args[@]}" "${dirs[@]}" >"$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  rate="$(grep -o 'exec/s: [0-9]*' "$log" | tail -1 | awk '{print $2}')"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}')"
  if [ "$status" -ne 0 ]; then
    failed=1
    summary+=("$name: FAILED (exit $status), see $log and $artifacts")
    grep -m1 -A15 -E 'ERROR: |Assertion|deadly signal' "$log" || tail -20 "$log"
  else
    summary+=("$name: ${runs:-?} runs, ${rate:-?} exec/s, coverage ${cov:-?} edges")
  fi
done
printf '%s\n' "${summary[@]}"
exit "$failed"
