#!/usr/bin/env bash
# Runs each fuzzer for a bounded time from its corpus in fuzz/corpus/<harness>
# (kept in the repository), the sample documents and the same documents with
# an extension block.
#   fuzz/run.sh BUILD_DIR SECONDS [HARNESS...]   (default: every harness)
# What a run finds stays in a temporary folder; with KTR_FUZZ_MERGE=1 the
# inputs that reach new code are added to the repository's corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-30}
shift $(($# < 2 ? $# : 2))
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then harnesses=(document_reader report_pages); fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/seeds"
cp examples/*.ktr "$work/seeds/"
"$build/fuzz/fuzz_seeds" "$work/seeds" examples/*.ktr
for harness in "${harnesses[@]}"; do
  echo "== fuzz_$harness ($seconds s)"
  corpus=fuzz/corpus/$harness
  mkdir -p "$corpus" "$work/$harness"
  # New inputs go to the first folder, the temporary one.
  if ! "$build/fuzz/fuzz_$harness" -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 "$work/$harness" "$corpus" "$work/seeds" >"$work/log" 2>&1; then
    tail -n 80 "$work/log"
    exit 1
  fi
  grep -E "DONE|stat::number_of_executed_units|stat::peak_rss_mb" "$work/log"
  if [ "${KTR_FUZZ_MERGE:-0}" = 1 ]; then
    "$build/fuzz/fuzz_$harness" -merge=1 -max_len=4096 "$corpus" "$work/$harness" "$work/seeds" 2>&1 |
      grep -E "MERGE-OUTER: [0-9]+ new files" || true
  fi
done
