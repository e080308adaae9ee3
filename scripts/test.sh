#!/usr/bin/env bash
# Sets up, builds and runs every test:
#   1. the C++ sources against .clang-format, before anything is built;
#   2. the normal build, warnings as errors, all tests through ctest;
#   3. the same build with Qt under address and undefined-behaviour
#      sanitizers, every test again: the windows, the dialogs and
#      ktr-report as well as the core;
#   4. the document reader and the pages under libFuzzer, each for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

# Seconds each stage took, for the closing lines.
stage_start=$SECONDS
timings=()
stage_done() {
  timings+=("$1: $((SECONDS - stage_start)) s")
  stage_start=$SECONDS
}

bash scripts/setup.sh
stage_done setup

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

echo "== formatting (clang-format --dry-run --Werror)"
mapfile -t sources < <(find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | sort)
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/dev/null; then
  echo "These files differ from .clang-format (clang-format -i FILE fixes them):"
  clang-format --dry-run "${sources[@]}" 2>&1 | grep -E '^[^ ].*: warning:' | cut -d: -f1 |
    sort -u | sed 's/^/  /'
  exit 1
fi
stage_done formatting

echo "== build (warnings as errors) and test"
KTR_BUILD_DIR=build scripts/build.sh -DKTR_WERROR=ON
run_ctest build
stage_done "build and test"

# One sanitizer build with Qt rather than a core-only one beside it, which
# built and tested the core a second time (about 4 minutes more on two
# cores).
echo "== sanitizers (address, undefined), with Qt"
KTR_BUILD_DIR=build-asan KTR_BUILD_TYPE=Debug scripts/build.sh \
  -DKTR_WERROR=ON -DKTR_SANITIZE=ON -DKTR_WITH_QT=ON -DKTR_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
# Suppressed leaks are not reported, nor counted on stderr, where the
# one-line error checks of ktr-report would see them.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
run_ctest build-asan
stage_done sanitizers

if [ -d fuzz ] && [ -f fuzz/CMakeLists.txt ]; then
  echo "== fuzzing the document reader and the pages (${KTR_FUZZ_SECONDS:-30} s each)"
  # Also the one build without Qt, so it is held to warnings as errors too.
  KTR_BUILD_DIR=build-fuzz KTR_BUILD_TYPE=RelWithDebInfo CC=clang CXX=clang++ scripts/build.sh \
    -DKTR_FUZZ=ON -DKTR_WERROR=ON -DKTR_WITH_QT=OFF -DKTR_BENCH=OFF -DKTR_TESTS=OFF
  bash fuzz/run.sh build-fuzz "${KTR_FUZZ_SECONDS:-30}"
  stage_done fuzzing
fi
printf '%s\n' "${timings[@]}"
total=$(sed -E 's/.*out of ([0-9]+).*/\1/' "$summary" | paste -sd+ | bc)
failed=$(sed -E 's/.*, ([0-9]+) tests failed.*/\1/' "$summary" | paste -sd+ | bc)
echo "$((total - failed)) passed, $failed failed"
