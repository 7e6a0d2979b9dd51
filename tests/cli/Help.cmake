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
# It ends with how to play: the goal, F11, and the controls of every kind of input.
string(FIND "${OUT}" "  --version" options_end)
string(FIND "${OUT}" "controls (keyboard | gamepad | touch):" controls_at)
if(controls_at LESS options_end OR NOT OUT MATCHES "F11: fullscreen" OR NOT OUT MATCHES "jump[^\n]*Space[^\n]*South button")
  message(FATAL_ERROR "--help does not end with the controls:\n${OUT}")
endif()
