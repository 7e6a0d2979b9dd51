# The web preset's toolchain: Debian's emscripten, with the libraries that
# scripts/web-deps.sh built into its prefix ($TWINROLL_WEB_DEPS, default
# ~/.cache/twinroll-web) searched before emscripten's own sysroot.
if(DEFINED ENV{EMSCRIPTEN_ROOT})
  set(TWINROLL_EMSCRIPTEN_ROOT $ENV{EMSCRIPTEN_ROOT})
else()
  set(TWINROLL_EMSCRIPTEN_ROOT /usr/share/emscripten)
endif()
include(${TWINROLL_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

if(DEFINED ENV{TWINROLL_WEB_DEPS})
  set(TWINROLL_WEB_PREFIX $ENV{TWINROLL_WEB_DEPS}/prefix)
else()
  set(TWINROLL_WEB_PREFIX $ENV{HOME}/.cache/twinroll-web/prefix)
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${TWINROLL_WEB_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${TWINROLL_WEB_PREFIX})
