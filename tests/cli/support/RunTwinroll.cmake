# Helpers of the command-line contract tests (run with cmake -P).
# Needs TWINROLL (the binary) and WORK_DIR (a scratch folder).

if(NOT TWINROLL)
  message(FATAL_ERROR "run with -DTWINROLL=<path to twinroll>")
endif()
if(WORK_DIR)
  file(MAKE_DIRECTORY "${WORK_DIR}")
endif()

# run_twinroll(<args>...): runs the binary with no display, so a headless run
# that touched one would fail; sets RC, OUT and ERR in the caller.
function(run_twinroll)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY "${TWINROLL}" ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(RC "${rc}" PARENT_SCOPE)
  set(OUT "${out}" PARENT_SCOPE)
  set(ERR "${err}" PARENT_SCOPE)
endfunction()

function(expect_exit_code expected what)
  if(NOT RC STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: exit code ${RC}, expected ${expected}\nstdout: ${OUT}\nstderr: ${ERR}")
  endif()
endfunction()

# The text is exactly one non-empty line ending in a newline.
function(expect_one_line text what)
  string(REGEX MATCHALL "\n" newlines "${text}")
  list(LENGTH newlines count)
  if(NOT count EQUAL 1 OR NOT text MATCHES "^[^\n]+\n$")
    message(FATAL_ERROR "${what}: expected one line, got:\n${text}")
  endif()
endfunction()
