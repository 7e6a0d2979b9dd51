# Every kind of bad argument exits 2 with one line on stderr that names the option.
include(${CMAKE_CURRENT_LIST_DIR}/support/RunTwinroll.cmake)

# Each case: the arguments (separated by '|') and a word the message must contain.
set(cases
  "--frames|--frames"
  "--headless|--frames|ten|--frames"
  "--headless|--frames|-5|--frames"
  "--seed|1x|--seed"
  "--scene|--seed|1|--scene"
  "--screenshot|shot.bmp|--screenshot"
  "--headless|--scene|../scenes/Level 1|--scene"
  "--headless|--scene|/etc/passwd|--scene"
  "--headless|--input|${WORK_DIR}|is a directory"
  "stray|stray")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(POP_BACK parts word)
  run_twinroll(${parts})
  expect_exit_code(2 "${parts}")
  expect_one_line("${ERR}" "${parts}")
  if(NOT ERR MATCHES "^twinroll: .*${word}")
    message(FATAL_ERROR "${parts}: the message does not name ${word}: ${ERR}")
  endif()
endforeach()

# Text that is not UTF-8 (here a trace name with a lone 0xFF byte) is refused,
# not carried into the JSON trace.
string(ASCII 255 notUtf8)
run_twinroll(--headless --frames 1 --trace "Red${notUtf8}")
expect_exit_code(2 "--trace with a byte 0xFF")
expect_one_line("${ERR}" "--trace with a byte 0xFF")
if(NOT ERR MATCHES "^twinroll: argument 5 is not UTF-8 text")
  message(FATAL_ERROR "--trace with a byte 0xFF: ${ERR}")
endif()
