# Plays a level's input script headless and asserts the win: the level reached
# its end, logged its win and moved on to the next scene.
# Needs TWINROLL, WORK_DIR, REPLAY (the script) and LEVEL (the number).
include(${CMAKE_CURRENT_LIST_DIR}/../cli/support/RunTwinroll.cmake)

# Long enough for the script, the win's half second and its jingle.
file(STRINGS "${REPLAY}" script_lines REGEX "\"frame\"")
list(GET script_lines -1 last_line)
string(REGEX MATCH "\"frame\":([0-9]+)" _ "${last_line}")
math(EXPR frames "${CMAKE_MATCH_1} + 600")

set(data_dir "${WORK_DIR}/replay-${LEVEL}")
file(REMOVE_RECURSE "${data_dir}")
# A player who reached this level the ordinary way, lessons included: the menu's
# lesson led into level 1 (step 1), level 1's leads on to 2, level 4's to 3 and
# level 7's to 4. The record's other fields keep their defaults.
if(LEVEL EQUAL 1)
  set(tutorial_step 1)
elseif(LEVEL LESS_EQUAL 4)
  set(tutorial_step 2)
elseif(LEVEL LESS_EQUAL 7)
  set(tutorial_step 3)
else()
  set(tutorial_step 4)
endif()
file(WRITE "${data_dir}/save.json"
     "{\"user_info\": {\"currentLevel\": ${LEVEL}, \"tutorialStep\": ${tutorial_step}}}\n")
run_twinroll(--headless --scene "Level ${LEVEL}" --input "${REPLAY}" --frames ${frames}
             --data-dir "${data_dir}" --trace Red,Blue)
expect_exit_code(0 "Level ${LEVEL} replay")

if(NOT OUT MATCHES "\"scene\":\"Level ${LEVEL}\",\"state\":\"End\"")
  message(FATAL_ERROR "Level ${LEVEL}: the replay never ended the level\n${ERR}")
endif()
string(REGEX MATCH "[^\n]+\n$" final_line "${OUT}")
if(final_line MATCHES "\"scene\":\"Level ${LEVEL}\"")
  message(FATAL_ERROR "Level ${LEVEL}: still in the level after the replay (lost, or stuck):\n${final_line}")
endif()
# From level 3 on a win goes back to the menu (the last shipped level too: there
# is no next scene to load); the first two go straight on to the next level.
if(LEVEL GREATER 2 AND NOT final_line MATCHES "\"scene\":\"Menu\"")
  message(FATAL_ERROR "Level ${LEVEL}: the win did not lead back to the menu:\n${final_line}")
endif()
# Level events are reported up to level 50 only; past it the win shows in the
# player's new highest level.
file(READ "${data_dir}/analytics.jsonl" analytics)
math(EXPR next_level "${LEVEL} + 1")
if(LEVEL GREATER 50)
  set(win_logged "\"MaxLevel\",\"value\":\"${next_level}\"")
else()
  set(win_logged "Lv_${LEVEL}_W")
endif()
if(NOT analytics MATCHES "${win_logged}")
  message(FATAL_ERROR "Level ${LEVEL}: no win logged\n${analytics}")
endif()
# The lessons of levels 1 and 7 ran along and the replay finished their steps
# (red's exit in level 1, the switch button's copy in level 7).
if(LEVEL EQUAL 1 OR LEVEL EQUAL 7)
  math(EXPR finished "${tutorial_step} + 1")
  file(READ "${data_dir}/save.json" saved)
  if(NOT saved MATCHES "\"tutorialStep\": *${finished}[,}\n ]")
    message(FATAL_ERROR "Level ${LEVEL}: the lesson's step was not finished by the replay\n${saved}")
  endif()
endif()
