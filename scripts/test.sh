#!/usr/bin/env bash
# Checks the include lines against the layering and the formatting rule, then builds and runs the whole test
# suite twice: a normal build and one under AddressSanitizer and
# UndefinedBehaviorSanitizer; checks that both builds play the same seed alike; then fuzzes the level-data and
# replay readers for a bounded time (skipped without clang).
# Installs what is missing first. Any failure fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

echo "== include lines against the layering, and the formatting rule =="
scripts/check_layers.sh
scripts/check_format.sh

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
echo "== same seed, same lines and event log: repeat runs, and the normal against the sanitizer build =="
scripts/determinism.sh build build-asan

# The readers of level data and replay files under libFuzzer, 20 s each: inputs it finds go to
# build-fuzz/corpus-<name>, the seeds in fuzz/corpus-<name> stay untouched.
fuzz_target() {
  local name=$1 dictionary=$2
  mkdir -p "build-fuzz/corpus-$name"
  if ! "build-fuzz/${name}_fuzz" -max_total_time=20 -timeout=10 -rss_limit_mb=4096 -dict="$dictionary" \
      -artifact_prefix="build-fuzz/$name-" "build-fuzz/corpus-$name" "fuzz/corpus-$name" >"build-fuzz/$name.log" 2>&1; then
    tail -n 60 "build-fuzz/$name.log"
    echo "The $name fuzz target found a fault; the input is in build-fuzz/ ($name-crash-*, -leak-*, -timeout-*)."
    return 1
  fi
  echo "$name: $(tail -n 1 "build-fuzz/$name.log")"
}

echo "== fuzzing the level-data and replay readers (libFuzzer) =="
if command -v clang++ >/dev/null; then
  cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-fuzz -j "$jobs"
  fuzz_target content fuzz/json.dict
  fuzz_target replay fuzz/replay.dict
  echo "All tests passed in both builds; fuzzing found nothing."
else
  echo "Skipped: clang++ is missing (scripts/setup.sh installs clang and libclang-rt-14-dev)."
  echo "All tests passed in both builds."
fi
