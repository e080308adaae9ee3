#!/usr/bin/env bash
# Sets up, builds and starts the application. Without a display it renders the
# whole report of a sample document to out/sample-report.pdf instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
scripts/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/ktr "$@"
fi
mkdir -p out
build/ktr-report report examples/yamabuki-kensetsu.ktr --pdf out/sample-report.pdf
echo "No display: the report of examples/yamabuki-kensetsu.ktr is in out/sample-report.pdf"
