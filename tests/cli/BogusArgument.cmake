# An unknown option exits 2 with one line on stderr naming it, and nothing on stdout.
include(${CMAKE_CURRENT_LIST_DIR}/support/RunTwinroll.cmake)

run_twinroll(--bogus)
expect_exit_code(2 "--bogus")
if(NOT ERR STREQUAL "twinroll: unknown option '--bogus' (see --help)\n")
  message(FATAL_ERROR "--bogus: unexpected stderr: ${ERR}")
endif()
if(NOT OUT STREQUAL "")
  message(FATAL_ERROR "--bogus: unexpected stdout: ${OUT}")
endif()
