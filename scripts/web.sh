#!/usr/bin/env bash
# Sets up and builds the browser build, then serves it on 127.0.0.1.
#   scripts/web.sh [--build-only] [--port N]   (default port 8080)
# The first run installs Debian's emscripten and builds the libraries from their
# source packages (scripts/web-deps.sh, cached); later runs rebuild only the game.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_ONLY=0
PORT=8080
while (($#)); do
  case "$1" in
    --build-only) BUILD_ONLY=1 ;;
    --port) PORT=$2; shift ;;
    *) echo "web.sh: unknown option '$1'" >&2; exit 2 ;;
  esac
  shift
done

./scripts/web-deps.sh
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
JOBS=${TWINROLL_WEB_JOBS:-$(nproc)}
cmake --preset web >/dev/null
cmake --build --preset web -j "$JOBS"
[ "$BUILD_ONLY" = 1 ] && exit
exec python3 scripts/web-serve.py build/web --port "$PORT"
