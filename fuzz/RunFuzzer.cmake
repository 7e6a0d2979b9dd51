# Runs one libFuzzer target for RUNS inputs from its seed CORPUS; new inputs
# go to a fresh WORK_DIR, a crashing input is kept there as crash-*.
# cmake -DFUZZER=<binary> -DCORPUS=<dir> -DRUNS=<n> -DWORK_DIR=<dir> -P RunFuzzer.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/new")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "TWINROLL_FUZZ_SCRATCH=${WORK_DIR}/scratch"
          "${FUZZER}" -runs=${RUNS} -seed=1 -timeout=30 -rss_limit_mb=4096 "-artifact_prefix=${WORK_DIR}/"
          "${WORK_DIR}/new" "${CORPUS}"
  RESULT_VARIABLE rc)
file(REMOVE_RECURSE "${WORK_DIR}/scratch")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a fault (exit ${rc}); the input is in ${WORK_DIR}")
endif()
