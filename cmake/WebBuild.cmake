# The browser build of the game: twinroll.html (the page), .js, .wasm and .data
# (the assets and the two fonts, packed at the paths the game reads them from).
set(TWINROLL_WEB_PAGE ${PROJECT_SOURCE_DIR}/src/platform/web/page)
set(TWINROLL_FONT_DIR /usr/share/fonts/truetype/dejavu)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${TWINROLL_FONT_DIR}/${font})
    message(FATAL_ERROR "${TWINROLL_FONT_DIR}/${font} is missing (install fonts-dejavu-core)")
  endif()
endforeach()

set_target_properties(twinroll PROPERTIES SUFFIX ".html")
target_link_options(twinroll PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sTOTAL_STACK=5242880
  -sFORCE_FILESYSTEM=1
  -sEXIT_RUNTIME=0
  -sMINIFY_HTML=0  # Debian's emscripten calls its HTML minifier wrongly
  -lidbfs.js
  # SDL's Web Audio code calls emscripten helpers that only its own port pulls in
  # (listed in a file: their names start with a $, which a shell would expand).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TWINROLL_WEB_PAGE}/sdl-library-funcs.json
  --shell-file ${TWINROLL_WEB_PAGE}/shell.html
  --pre-js ${TWINROLL_WEB_PAGE}/twinroll-page.js
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${TWINROLL_FONT_DIR}/DejaVuSans.ttf@${TWINROLL_FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${TWINROLL_FONT_DIR}/DejaVuSans-Bold.ttf@${TWINROLL_FONT_DIR}/DejaVuSans-Bold.ttf")
set_property(TARGET twinroll APPEND PROPERTY LINK_DEPENDS
  ${TWINROLL_WEB_PAGE}/shell.html ${TWINROLL_WEB_PAGE}/twinroll-page.js)
# The packed assets follow the asset files.
file(GLOB_RECURSE TWINROLL_WEB_ASSETS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET twinroll APPEND PROPERTY LINK_DEPENDS ${TWINROLL_WEB_ASSETS})

# Clang 14 crashes splitting this file's coroutine once it inlines the calls in it
# (-O2 and up): compiled on its own at -O1.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/rewards/LuckySpinButton.cpp PROPERTIES
  SKIP_UNITY_BUILD_INCLUSION ON COMPILE_OPTIONS -O1)
