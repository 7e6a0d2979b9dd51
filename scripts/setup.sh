#!/usr/bin/env bash
# Installs whatever Debian packages are missing and builds the default preset.
#   scripts/setup.sh [--fuzz] [--web] [target...]   (targets: the ones to build; default all)
#   --fuzz        also installs clang and its fuzzer runtime (the fuzz preset), if it can
#   --web         also installs emscripten and chromium (the browser test), if it can
#   --has-fuzzer  only checks that clang can link a libFuzzer target (exit 1 if not)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--has-fuzzer" ]; then
  probe=$(mktemp -d)
  trap 'rm -rf "$probe"' EXIT
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe/probe.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null
  exit
fi

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache lld
  libsdl2-dev libsdl2-ttf-dev libbox2d-dev nlohmann-json3-dev libfmt-dev
  libcurl4-openssl-dev libpng-dev libdbus-1-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
WEB_PACKAGES=(emscripten chromium dpkg-dev nodejs npm)

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
UPDATED=0
install() {
  echo "installing: $*"
  [ "$UPDATED" = 1 ] || $SUDO apt-get update -qq
  UPDATED=1
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "$@"
}

mapfile -t missing < <(missing_of "${PACKAGES[@]}")
if ((${#missing[@]})); then install "${missing[@]}"; fi
TARGETS=()
OPTIONAL=()
for arg in "$@"; do
  case "$arg" in
    --fuzz) OPTIONAL+=("${FUZZ_PACKAGES[@]}") ;;
    --web) OPTIONAL+=("${WEB_PACKAGES[@]}") ;;
    *) TARGETS+=(--target "$arg") ;;
  esac
done
# Optional: without them the fuzz build or the browser test is skipped, not failed.
mapfile -t missing < <(missing_of "${OPTIONAL[@]}")
if ((${#missing[@]})); then install "${missing[@]}" || echo "could not install ${missing[*]}"; fi

JOBS=$(nproc)
cmake --preset default >/dev/null
cmake --build --preset default -j "$JOBS" "${TARGETS[@]}"
