#!/usr/bin/env bash
# Sets up, builds and runs every test:
#   1. the normal build, warnings as errors, all tests through ctest;
#   2. the core and ktr-report under address and undefined-behaviour sanitizers;
#   3. the document-file reader under libFuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/ktr-runtime.XXXXXX)}
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

echo "== build (warnings as errors) and test"
KTR_BUILD_DIR=build scripts/build.sh -DKTR_WERROR=ON
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== sanitizers (address, undefined)"
KTR_BUILD_DIR=build-asan KTR_BUILD_TYPE=Debug scripts/build.sh \
  -DKTR_WERROR=ON -DKTR_SANITIZE=ON -DKTR_WITH_QT=OFF -DKTR_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

if [ -d fuzz ] && [ -f fuzz/CMakeLists.txt ]; then
  echo "== fuzzing the document reader (${KTR_FUZZ_SECONDS:-60} s)"
  KTR_BUILD_DIR=build-fuzz KTR_BUILD_TYPE=RelWithDebInfo \
    CC=clang CXX=clang++ scripts/build.sh -DKTR_FUZZ=ON -DKTR_WITH_QT=OFF -DKTR_BENCH=OFF -DKTR_TESTS=OFF
  bash fuzz/run.sh build-fuzz "${KTR_FUZZ_SECONDS:-60}"
fi
echo "== all tests passed"
