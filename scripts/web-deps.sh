#!/usr/bin/env bash
# Builds the libraries the web build links, for emscripten, from Debian's own source
# packages: zlib, libpng, FreeType, SDL2, SDL2_ttf and Box2D (static, into one prefix),
# plus the header-only nlohmann-json and fmt from their -dev packages.
#   scripts/web-deps.sh            installs what is missing, builds what is not cached
#   scripts/web-deps.sh --prefix   prints the prefix the web preset reads
# The cache is $TWINROLL_WEB_DEPS (default ~/.cache/twinroll-web): one prefix per
# emscripten version, each library rebuilt only when its source package's version
# changes. Libcurl and libdbus have no web build: the web backend stands in for them.
set -euo pipefail
cd "$(dirname "$0")/.."

CACHE=${TWINROLL_WEB_DEPS:-$HOME/.cache/twinroll-web}
PREFIX="$CACHE/prefix"
if [ "${1:-}" = "--prefix" ]; then
  echo "$PREFIX"
  exit
fi
JOBS=${TWINROLL_WEB_JOBS:-4}

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
need_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
  fi
}

# Source packages need deb-src lines beside the deb ones.
enable_sources() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then return; fi
  echo "adding Debian's source package lists"
  local suite
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  $SUDO tee /etc/apt/sources.list.d/twinroll-src.sources >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $SUDO apt-get update -qq
}

need_packages emscripten dpkg-dev cmake ninja-build nlohmann-json3-dev libfmt-dev
enable_sources

# Debian's emscripten runs its JS optimiser with Debian's node modules (acorn), which
# another node first on the PATH does not see.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
EMVERSION=$(emcc --version | sed -n '1s/.*) \([0-9.]*\).*/\1/p')
[ -n "$EMVERSION" ] || EMVERSION=unknown
STAMPS="$CACHE/stamps"
SOURCES="$CACHE/src"
mkdir -p "$PREFIX" "$STAMPS" "$SOURCES"
# A prefix built by another emscripten is not reused.
if [ "$(cat "$CACHE/emscripten-version" 2>/dev/null)" != "$EMVERSION" ]; then
  rm -rf "$PREFIX" "$STAMPS" && mkdir -p "$PREFIX" "$STAMPS"
  echo "$EMVERSION" > "$CACHE/emscripten-version"
fi

version_of() { apt-cache showsrc "$1" | awk '/^Version:/{print $2; exit}'; }

# Unpacks source package $1 (patches applied) and prints its folder.
unpack() {
  local pkg=$1 version=$2 dir="$SOURCES/$1-${2#*:}"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" "$SOURCES/.fetch-$pkg" && mkdir -p "$SOURCES/.fetch-$pkg"
    (cd "$SOURCES/.fetch-$pkg" && apt-get source -qq "$pkg=$version" >/dev/null 2>&1)
    local tree
    tree=$(find "$SOURCES/.fetch-$pkg" -mindepth 1 -maxdepth 1 -type d | head -1)
    mv "$tree" "$dir"
    rm -rf "$SOURCES/.fetch-$pkg"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# build PKG [cmake options...]: configures, builds and installs one library into the prefix.
build() {
  local pkg=$1
  shift
  local version stamp src
  version=$(version_of "$pkg")
  stamp="$STAMPS/$pkg"
  if [ "$(cat "$stamp" 2>/dev/null)" = "$version" ]; then return; fi
  echo "building $pkg $version for emscripten $EMVERSION"
  src=$(unpack "$pkg" "$version")
  local out="$CACHE/build/$pkg"
  rm -rf "$out" && mkdir -p "$CACHE/build"
  emcmake cmake -S "$src" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" >"$out.log" 2>&1 ||
    { tail -30 "$out.log"; exit 1; }
  cmake --build "$out" -j "$JOBS" >>"$out.log" 2>&1 || { tail -30 "$out.log"; exit 1; }
  cmake --install "$out" >>"$out.log" 2>&1 || { tail -30 "$out.log"; exit 1; }
  rm -rf "$out"
  echo "$version" > "$stamp"
}

# zlib's CMake file wants the Windows resources Debian's tarball leaves out: its own
# configure script builds the static library.
build_zlib() {
  local version src
  version=$(version_of zlib)
  if [ "$(cat "$STAMPS/zlib" 2>/dev/null)" = "$version" ]; then return; fi
  echo "building zlib $version for emscripten $EMVERSION"
  src=$(unpack zlib "$version")
  mkdir -p "$CACHE/build"
  (cd "$src" && emconfigure ./configure --static --prefix="$PREFIX" && emmake make -j "$JOBS" libz.a &&
    emmake make install) >"$CACHE/build/zlib.log" 2>&1 ||
    { tail -30 "$CACHE/build/zlib.log"; exit 1; }
  echo "$version" > "$STAMPS/zlib"
}

build_zlib
build libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$PREFIX"
# With the zlib above: FreeType's own copy would define zlib's symbols a second time.
build freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$PREFIX"
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF -DBUILD_SHARED_LIBS=OFF
build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# Header-only: the same headers the desktop build uses, copied so the web build
# never looks into the host's /usr/include. fmt is used in its header-only mode.
# Copied only when they changed, times kept: a fresh copy would rebuild the game.
for headers in nlohmann fmt; do
  if ! diff -rq "/usr/include/$headers" "$PREFIX/include/$headers" >/dev/null 2>&1; then
    rm -rf "$PREFIX/include/$headers"
    cp -a "/usr/include/$headers" "$PREFIX/include/$headers"
  fi
done
echo "web libraries ready in $PREFIX"
