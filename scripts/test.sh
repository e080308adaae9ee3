#!/usr/bin/env bash
# Sets up, builds and runs every test:
#   1. the normal build, warnings as errors, all tests through ctest;
#   2. the core and ktr-report under address and undefined-behaviour sanitizers;
#   3. the document reader and the pages under libFuzzer, each for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/ktr-runtime.XXXXXX)}
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT

# Runs ctest in a build folder and keeps its closing counts for the last line.
run_ctest() {
  local log
  log=$(mktemp)
  set +e
  ctest --test-dir "$1" --output-on-failure -j"$jobs" 2>&1 | tee "$log"
  local rc=${PIPESTATUS[0]}
  set -e
  grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" "$log" >>"$summary" || true
  rm -f "$log"
  return "$rc"
}

echo "== build (warnings as errors) and test"
KTR_BUILD_DIR=build scripts/build.sh -DKTR_WERROR=ON
run_ctest build

echo "== sanitizers (address, undefined)"
KTR_BUILD_DIR=build-asan KTR_BUILD_TYPE=Debug scripts/build.sh \
  -DKTR_WERROR=ON -DKTR_SANITIZE=ON -DKTR_WITH_QT=OFF -DKTR_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
run_ctest build-asan

if [ -d fuzz ] && [ -f fuzz/CMakeLists.txt ]; then
  echo "== fuzzing the document reader and the pages (${KTR_FUZZ_SECONDS:-30} s each)"
  KTR_BUILD_DIR=build-fuzz KTR_BUILD_TYPE=RelWithDebInfo \
    CC=clang CXX=clang++ scripts/build.sh -DKTR_FUZZ=ON -DKTR_WITH_QT=OFF -DKTR_BENCH=OFF -DKTR_TESTS=OFF
  bash fuzz/run.sh build-fuzz "${KTR_FUZZ_SECONDS:-30}"
fi
total=$(sed -E 's/.*out of ([0-9]+).*/\1/' "$summary" | paste -sd+ | bc)
failed=$(sed -E 's/.*, ([0-9]+) tests failed.*/\1/' "$summary" | paste -sd+ | bc)
echo "$((total - failed)) passed, $failed failed"
