# --help prints the usage with every option and exits 0 without running anything.
include(${CMAKE_CURRENT_LIST_DIR}/support/RunTwinroll.cmake)

run_twinroll(--help)
expect_exit_code(0 "--help")
if(NOT OUT MATCHES "^usage: twinroll" OR NOT ERR STREQUAL "")
  message(FATAL_ERROR "--help printed:\n${OUT}\nstderr: ${ERR}")
endif()
foreach(option --scene --headless --frames --data-dir --seed --input --record --trace --screenshot --offline
               --ads --remote-config --help --version)
  string(FIND "${OUT}" "  ${option}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--help does not list ${option}:\n${OUT}")
  endif()
endforeach()
