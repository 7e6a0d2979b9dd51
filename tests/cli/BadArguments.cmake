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
