#!/usr/bin/env bash
# The CTest web.BrowserPlaysLevel1: builds the web preset (build/web) and plays it
# in headless chromium (BrowserPlaysLevel1.mjs). Exits 77 (skipped) with a line
# saying what is missing where emscripten, chromium, node or playwright-core is.
#   tests/web/run-browser-test.sh OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=${1:-build/web-test}
skip() {
  echo "web.BrowserPlaysLevel1 skipped: $* (docs/web.md)"
  exit 77
}
command -v emcc >/dev/null || skip "emscripten is missing (apt-get install emscripten)"
CHROMIUM=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
[ -n "$CHROMIUM" ] || skip "chromium is missing (apt-get install chromium)"
command -v node >/dev/null || skip "node is missing (apt-get install nodejs)"
if [ ! -d tests/web/node_modules/playwright-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund >/dev/null 2>&1) || skip "playwright-core could not be installed (npm ci in tests/web)"
fi
mkdir -p "$OUT"
# Builds beside the other tests: a few cores only.
TWINROLL_WEB_JOBS=${TWINROLL_WEB_JOBS:-2} ./scripts/web.sh --build-only
CHROMIUM=$CHROMIUM exec node tests/web/BrowserPlaysLevel1.mjs build/web "tests/replays/Level 1.jsonl" "$OUT"
