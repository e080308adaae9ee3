#!/usr/bin/env bash
# Sets up, builds and starts the application. Without a display it renders the
# report of a sample document to out/sample-report.pdf instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
scripts/build.sh
sample=examples/yamabuki-kensetsu.ktr
if [ -x build/ktr ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/ktr "$@"
fi
if build/ktr-report 2>&1 | grep -q "report FILE"; then
  mkdir -p out
  build/ktr-report report "$sample" --pdf out/sample-report.pdf
  echo "out/sample-report.pdf"
else
  build/ktr-report dump "$sample"
fi
