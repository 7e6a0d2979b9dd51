# --version prints "twinroll <version>" and exits 0, whatever follows it.
include(${CMAKE_CURRENT_LIST_DIR}/support/RunTwinroll.cmake)

run_twinroll(--version --headless)
expect_exit_code(0 "--version")
if(NOT OUT MATCHES "^twinroll [0-9]+\\.[0-9]+\\.[0-9]+\n$" OR NOT ERR STREQUAL "")
  message(FATAL_ERROR "--version printed:\n${OUT}\nstderr: ${ERR}")
endif()
