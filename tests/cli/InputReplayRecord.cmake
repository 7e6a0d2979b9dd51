# A script played with --input and recorded with --record comes back line for line;
# a bad script refuses to run with exit 2 and one line.
include(${CMAKE_CURRENT_LIST_DIR}/support/RunTwinroll.cmake)

set(script "${TEST_DATA_DIR}/cli/replays/keys_and_tap.jsonl")
set(recorded "${WORK_DIR}/recorded.jsonl")
file(REMOVE "${recorded}")
run_twinroll(--headless --frames 30 --input "${script}" --record "${recorded}")
expect_exit_code(0 "replay and record")
file(READ "${script}" expected)
file(READ "${recorded}" actual)
if(NOT expected STREQUAL actual)
  message(FATAL_ERROR "recorded input differs from the script:\n${actual}")
endif()

file(WRITE "${WORK_DIR}/bad.jsonl" "{\"frame\":1,\"type\":\"key\",\"key\":\"Left\",\"dwon\":true}\n")
run_twinroll(--headless --frames 5 --input "${WORK_DIR}/bad.jsonl")
expect_exit_code(2 "bad script")
expect_one_line("${ERR}" "bad script")
