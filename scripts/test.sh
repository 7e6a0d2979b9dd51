#!/usr/bin/env bash
# Sets up, builds and runs every test: the default build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
JOBS=$(nproc)
ctest --preset default -j "$JOBS"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$JOBS"
UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize -j "$JOBS"
