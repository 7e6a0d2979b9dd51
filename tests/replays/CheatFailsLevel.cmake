# Plays the lazy way through a level headless and asserts it does not win:
# hold one direction with a jump at a steady rhythm, let go, switch ball, and
# the same again, four times over (so each ball gets two turns). Runs once for
# a quick rhythm (a jump as soon as the ball is down) and once for a slow one.
# Needs TWINROLL, WORK_DIR, LEVEL (the number) and DIRECTION (Left or Right);
# EXPECT_WIN=ON turns it round (a level known to fall to it proves the cheat works).
include(${CMAKE_CURRENT_LIST_DIR}/../cli/support/RunTwinroll.cmake)

set(hold_frames 900)   # 15 s each way: long enough to cross any level
set(settle_frames 90)  # let go and land before switching (refused in the air)
set(turns 4)

# Writes the cheat's input script for one jump period to `file`; sets `last_frame`.
function(write_cheat file period)
  set(lines "")
  set(frame 1)
  foreach(turn RANGE 1 ${turns})
    string(APPEND lines "{\"frame\":${frame},\"type\":\"key\",\"key\":\"${DIRECTION}\",\"down\":true}\n")
    math(EXPR end "${frame} + ${hold_frames}")
    math(EXPR jump "${frame} + 10")
    while(jump LESS end)
      math(EXPR up "${jump} + 4")
      string(APPEND lines "{\"frame\":${jump},\"type\":\"key\",\"key\":\"Space\",\"down\":true}\n")
      string(APPEND lines "{\"frame\":${up},\"type\":\"key\",\"key\":\"Space\",\"down\":false}\n")
      math(EXPR jump "${jump} + ${period}")
    endwhile()
    string(APPEND lines "{\"frame\":${end},\"type\":\"key\",\"key\":\"${DIRECTION}\",\"down\":false}\n")
    math(EXPR tab "${end} + ${settle_frames}")
    math(EXPR tab_up "${tab} + 4")
    string(APPEND lines "{\"frame\":${tab},\"type\":\"key\",\"key\":\"Tab\",\"down\":true}\n")
    string(APPEND lines "{\"frame\":${tab_up},\"type\":\"key\",\"key\":\"Tab\",\"down\":false}\n")
    math(EXPR frame "${tab_up} + 6")
  endforeach()
  file(WRITE "${file}" "${lines}")
  set(last_frame ${frame} PARENT_SCOPE)
endfunction()

# Level events are reported up to level 50 only; past it a start shows in the
# skin it logs and a win in the player's new highest level.
math(EXPR next_level "${LEVEL} + 1")
if(LEVEL GREATER 50)
  set(started_logged "\"skinUsed\"")
  set(win_logged "\"MaxLevel\",\"value\":\"${next_level}\"")
else()
  set(started_logged "Lv_${LEVEL}_S")
  set(win_logged "Lv_${LEVEL}_W")
endif()

foreach(period 20 90)
  set(name "cheat-${LEVEL}-${DIRECTION}-${period}")
  set(data_dir "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${data_dir}")
  file(WRITE "${data_dir}/save.json" "{\"user_info\": {\"currentLevel\": ${LEVEL}}}\n")
  write_cheat("${data_dir}/cheat.jsonl" ${period})
  # The win's half second and more after the last key.
  math(EXPR frames "${last_frame} + 120")
  run_twinroll(--headless --scene "Level ${LEVEL}" --input "${data_dir}/cheat.jsonl" --frames ${frames}
               --data-dir "${data_dir}")
  expect_exit_code(0 "Level ${LEVEL} cheat (${DIRECTION}, a jump every ${period} frames)")
  file(READ "${data_dir}/analytics.jsonl" analytics)
  if(NOT analytics MATCHES "${started_logged}")
    message(FATAL_ERROR "Level ${LEVEL}: the level never started\n${ERR}")
  endif()
  if(analytics MATCHES "${win_logged}")
    if(EXPECT_WIN)
      set(won ${period})
    else()
      message(FATAL_ERROR "Level ${LEVEL} is won by holding ${DIRECTION} with a jump every ${period} frames "
                          "and a switch every ${hold_frames} frames (script: ${data_dir}/cheat.jsonl)")
    endif()
  endif()
  file(REMOVE_RECURSE "${data_dir}")
endforeach()
if(EXPECT_WIN AND NOT won)
  message(FATAL_ERROR "Level ${LEVEL}: the cheat (${DIRECTION}) was expected to win it and did not")
endif()
