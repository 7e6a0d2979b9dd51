# Installs the build into a fresh prefix and starts the installed binary headless
# on a level from an unrelated folder: it must find the assets installed beside
# it, not the build's. Needs BUILD_DIR and WORK_DIR.
set(prefix "${WORK_DIR}/prefix")
set(elsewhere "${WORK_DIR}/elsewhere")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${elsewhere}")

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()
foreach(installed "bin/twinroll" "share/twinroll/scenes/Level 3.json")
  if(NOT EXISTS "${prefix}/${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

function(run_installed)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            "${prefix}/bin/twinroll" --headless --scene "Level 3" --frames 60 --data-dir "${elsewhere}/data"
    WORKING_DIRECTORY "${elsewhere}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(RC "${rc}" PARENT_SCOPE)
  set(ERR "${err}" PARENT_SCOPE)
endfunction()

run_installed()
if(NOT RC EQUAL 0)
  message(FATAL_ERROR "the installed binary failed on Level 3 (${RC}):\n${ERR}")
endif()

# Without the installed level the run fails, although the build still has it.
file(REMOVE "${prefix}/share/twinroll/scenes/Level 3.json")
run_installed()
if(NOT RC EQUAL 2 OR NOT ERR MATCHES "Level 3\\.json")
  message(FATAL_ERROR "the installed binary did not read the installed assets (${RC}):\n${ERR}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
