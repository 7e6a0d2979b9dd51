#!/usr/bin/env bash
# Sets up, builds and runs every test: the default build, then (with cores to
# spare) the address/undefined sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
JOBS=$(nproc)

# The sanitizer build doubles the build time: run it where there are cores to
# spare, or when asked (TWINROLL_SANITIZE=1 forces it, =0 skips it).
SANITIZE=${TWINROLL_SANITIZE:-$([ "$JOBS" -ge 8 ] && echo 1 || echo 0)}
[ "$SANITIZE" = 1 ] || echo "sanitizer build skipped on $JOBS cores (TWINROLL_SANITIZE=1 runs it)"

ctest --preset default -j "$JOBS"

if [ "$SANITIZE" = 1 ]; then
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize -j "$JOBS"
  UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize -j "$JOBS"
fi
