#!/usr/bin/env bash
# Runs the document-reader fuzzer for a bounded time from the sample documents
# and the same documents with an extension block.
#   fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp examples/*.ktr "$work/"
"$build/fuzz/fuzz_seeds" "$work" examples/*.ktr
mkdir -p "$work/corpus"
"$build/fuzz/fuzz_document_reader" -max_total_time="$seconds" -max_len=4096 \
  -print_final_stats=1 "$work/corpus" "$work" 2>&1 | tail -n 12
