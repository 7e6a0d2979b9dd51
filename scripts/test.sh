#!/usr/bin/env bash
# Sets up, builds and runs every test: the default build, then (with cores to
# spare) the address/undefined sanitizer build and the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)

# The sanitizer build doubles the build time: run it where there are cores to
# spare, or when asked (TWINROLL_SANITIZE=1 forces it, =0 skips it). The fuzz
# build (clang, libFuzzer) goes with it unless TWINROLL_FUZZ says otherwise.
SANITIZE=${TWINROLL_SANITIZE:-$([ "$JOBS" -ge 8 ] && echo 1 || echo 0)}
FUZZ=${TWINROLL_FUZZ:-$SANITIZE}
if [ "$FUZZ" = 1 ]; then ./scripts/setup.sh --fuzz; else ./scripts/setup.sh; fi
[ "$SANITIZE" = 1 ] || echo "sanitizer build skipped on $JOBS cores (TWINROLL_SANITIZE=1 runs it)"

ctest --preset default -j "$JOBS"

if [ "$SANITIZE" = 1 ]; then
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize -j "$JOBS"
  UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize -j "$JOBS"
fi

if [ "$FUZZ" = 1 ]; then
  if ./scripts/setup.sh --has-fuzzer; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$JOBS"
    UBSAN_OPTIONS=print_stacktrace=1 ctest --preset fuzz -j "$JOBS"
  else
    echo "fuzz targets skipped: clang's libFuzzer runtime is missing (apt-get install clang libclang-rt-14-dev)"
  fi
fi
