# The libraries of the web build, from the prefix scripts/web-deps.sh fills (see
# cmake/WebToolchain.cmake). Each gets the target name the desktop build's
# find_package gives it, so the targets below link the same names. Libcurl and
# libdbus have no web build: the browser backend (src/platform/web/) stands in.
if(NOT EXISTS ${TWINROLL_WEB_PREFIX}/include/SDL2/SDL.h)
  message(FATAL_ERROR "The web libraries are missing from ${TWINROLL_WEB_PREFIX}: run scripts/web-deps.sh")
endif()

function(twinroll_web_library target library)
  find_library(lib_${library} NAMES ${library} PATHS ${TWINROLL_WEB_PREFIX}/lib NO_DEFAULT_PATH REQUIRED)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${lib_${library}}
    INTERFACE_INCLUDE_DIRECTORIES "${TWINROLL_WEB_PREFIX}/include;${ARGN}")
endfunction()

twinroll_web_library(twinroll_web_zlib z)
twinroll_web_library(PNG::PNG png16)
target_link_libraries(PNG::PNG INTERFACE twinroll_web_zlib)
twinroll_web_library(twinroll_web_freetype freetype ${TWINROLL_WEB_PREFIX}/include/freetype2)
target_link_libraries(twinroll_web_freetype INTERFACE twinroll_web_zlib)
twinroll_web_library(SDL2::SDL2 SDL2 ${TWINROLL_WEB_PREFIX}/include/SDL2)
twinroll_web_library(SDL2_ttf::SDL2_ttf SDL2_ttf ${TWINROLL_WEB_PREFIX}/include/SDL2)
target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE SDL2::SDL2 twinroll_web_freetype)
twinroll_web_library(box2d::box2d box2d)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${TWINROLL_WEB_PREFIX}/include)
add_library(fmt::fmt INTERFACE IMPORTED GLOBAL)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${TWINROLL_WEB_PREFIX}/include
  INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
