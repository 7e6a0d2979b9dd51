#!/usr/bin/env bash
# Sets up, builds and runs every test: the default build, then (with cores to
# spare) the address/undefined sanitizer build and the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)
SPARE=$([ "$JOBS" -ge 8 ] && echo 1 || echo 0)

# The sanitizer build doubles the build time: run it where there are cores to
# spare, or when asked (TWINROLL_SANITIZE=1 forces it, =0 skips it). The fuzz
# build (clang, libFuzzer) goes with it unless TWINROLL_FUZZ says otherwise.
SANITIZE=${TWINROLL_SANITIZE:-$SPARE}
FUZZ=${TWINROLL_FUZZ:-$SANITIZE}
# No test runs the benchmarks: a small machine builds only what CTest runs.
TARGETS=()
[ "$SPARE" = 1 ] || TARGETS=(twinroll_ctest)
# The browser test (web.BrowserPlaysLevel1) builds the web preset and plays it in
# headless chromium: TWINROLL_WEB=0 leaves emscripten and chromium uninstalled (it skips).
OPTIONS=()
[ "$FUZZ" = 1 ] && OPTIONS+=(--fuzz)
[ "${TWINROLL_WEB:-1}" = 1 ] && OPTIONS+=(--web)
./scripts/setup.sh "${OPTIONS[@]}" "${TARGETS[@]}"
[ "$SPARE" = 1 ] || echo "benchmarks not built on $JOBS cores (cmake --build --preset default builds them)"
[ "$SANITIZE" = 1 ] || echo "sanitizer build skipped on $JOBS cores (TWINROLL_SANITIZE=1 runs it)"

ctest --preset default -j "$JOBS"

if [ "$SANITIZE" = 1 ]; then
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize -j "$JOBS"
  # The browser test builds its own web preset: once, in the default run, is enough.
  UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize -j "$JOBS" -LE web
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
