#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build and one under AddressSanitizer and
# UndefinedBehaviorSanitizer; then fuzzes the level-data readers for a bounded time (skipped without clang).
# Installs what is missing first. Any failure fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCROWD_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== normal build =="
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== AddressSanitizer + UndefinedBehaviorSanitizer build =="
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DCROWD_SANITIZE=ON -DCROWD_BENCH=OFF

# The level-data readers under libFuzzer: inputs it finds go to build-fuzz/corpus, the seeds stay untouched.
fuzz_readers() {
  cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-fuzz -j "$jobs"
  mkdir -p build-fuzz/corpus
  if ! build-fuzz/content_fuzz -max_total_time=20 -timeout=10 -dict=fuzz/json.dict -artifact_prefix=build-fuzz/ \
      build-fuzz/corpus fuzz/corpus >build-fuzz/fuzz.log 2>&1; then
    tail -n 60 build-fuzz/fuzz.log
    echo "The level-data fuzz target found a fault; the input is in build-fuzz/ (crash-*, leak-*, timeout-*)."
    return 1
  fi
  tail -n 1 build-fuzz/fuzz.log
}

echo "== level-data fuzzing (libFuzzer, 20 s) =="
if command -v clang++ >/dev/null; then
  fuzz_readers
  echo "All tests passed in both builds; fuzzing found nothing."
else
  echo "Skipped: clang++ is missing (scripts/setup.sh installs clang and libclang-rt-14-dev)."
  echo "All tests passed in both builds."
fi
