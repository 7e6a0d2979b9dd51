# A scene file with a misspelt field refuses to start: exit 2 and one line naming file, object, component and field.
include(${CMAKE_CURRENT_LIST_DIR}/support/RunTwinroll.cmake)

run_twinroll(--headless --asset-dir "${TEST_DATA_DIR}/cli" --scene Misspelt)
expect_exit_code(2 "misspelt field")
expect_one_line("${ERR}" "misspelt field")
foreach(part "Misspelt.json" "label" "TextLabel" "colour")
  if(NOT ERR MATCHES "${part}")
    message(FATAL_ERROR "the message does not name ${part}: ${ERR}")
  endif()
endforeach()
