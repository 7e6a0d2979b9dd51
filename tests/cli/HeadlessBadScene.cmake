# A start scene that does not load ends a headless run with exit code 2 and one line naming it.
include(${CMAKE_CURRENT_LIST_DIR}/support/RunTwinroll.cmake)

run_twinroll(--headless --scene NoSuchScene)
expect_exit_code(2 "bad scene")
expect_one_line("${ERR}" "bad scene")
if(NOT ERR MATCHES "NoSuchScene")
  message(FATAL_ERROR "the message does not name the scene: ${ERR}")
endif()
