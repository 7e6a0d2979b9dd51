# Headless runs of the menu: tapping SPIN (then FREE SPIN), GIFT and LEVELS
# opens their popups, a record past day one opens the daily gift, and a free
# spin leaves the reminder schedule in the data directory. Then the last
# shipped level won and PLAY pressed: the level select opens and the run goes on.
include(${CMAKE_CURRENT_LIST_DIR}/support/RunTwinroll.cmake)

set(dir "${WORK_DIR}/reward-popups")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}")

# A tap at a 1280x720 screen point, held four frames.
function(tap_script file)
  set(lines "")
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args frame x y)
    math(EXPR up "${frame} + 4")
    string(APPEND lines
      "{\"frame\":${frame},\"type\":\"pointerDown\",\"pointer\":1,\"x\":${x},\"y\":${y},\"button\":\"Left\"}\n"
      "{\"frame\":${up},\"type\":\"pointerUp\",\"pointer\":1,\"x\":${x},\"y\":${y},\"button\":\"Left\"}\n")
  endwhile()
  file(WRITE "${file}" "${lines}")
endfunction()

# Runs the menu with the script and a screenshot; the last trace line says
# whether `popup` is open.
function(expect_popup name popup frames data)
  run_twinroll(--headless --scene Menu --frames ${frames} --data-dir "${data}" --input "${dir}/${name}.jsonl"
               --trace ${popup} --screenshot "${dir}/${name}.png")
  expect_exit_code(0 "${name}")
  string(REGEX MATCH "[^\n]+\n$" last "${OUT}")
  string(JSON active GET "${last}" objects ${popup} active)
  if(NOT active)
    message(FATAL_ERROR "${name}: ${popup} is not open at the end: ${last}")
  endif()
  if(NOT EXISTS "${dir}/${name}.png")
    message(FATAL_ERROR "${name}: no screenshot")
  endif()
endfunction()

tap_script("${dir}/spin.jsonl" 60 1078 72 120 940 340)
expect_popup(spin spin 250 "${dir}/spin-data")
file(READ "${dir}/spin-data/notifications.json" schedule)
if(NOT schedule MATCHES "\"group\": \"ReminderChannel\"" OR NOT schedule MATCHES "\"group\": \"GameChannel\"")
  message(FATAL_ERROR "the free spin's reminder is not in the schedule:\n${schedule}")
endif()

tap_script("${dir}/gift.jsonl" 60 1204 72)
expect_popup(gift levelGift 400 "${dir}/gift-data")
tap_script("${dir}/levels.jsonl" 60 1201 521)
expect_popup(levels mission 200 "${dir}/levels-data")

# The first menu of a run at level 8 offers the daily gift by itself.
file(WRITE "${dir}/daily-data/save.json" "{\"user_info\": {\"currentLevel\": 8}}")
file(WRITE "${dir}/daily.jsonl" "")
expect_popup(daily dailyGift 120 "${dir}/daily-data")

# The last shipped level won: the win popup counts it, then PLAY.
get_filename_component(scenes "${TEST_DATA_DIR}/../../assets/scenes" ABSOLUTE)
set(last 0)
math(EXPR next "${last} + 1")
while(EXISTS "${scenes}/Level ${next}.json")
  set(last ${next})
  math(EXPR next "${last} + 1")
endwhile()
set(won "{\"user_info\": {\"currentLevel\": ${last}, \"lastLevel\": {\"lastCoin\": 0, \"lastLevelWin\": ${last}}}}")
# What the win brings depends on the level (a skin, the free spin): count the
# popups open over the menu, on a copy of the record, then back out of each.
file(WRITE "${dir}/end-count-data/save.json" "${won}")
set(popups win congrats rating spin dailyGift levelGift skinExpired)
string(REPLACE ";" "," traced "${popups}")
run_twinroll(--headless --scene Menu --frames 60 --data-dir "${dir}/end-count-data" --trace ${traced})
expect_exit_code(0 "the menu after the last level's win")
string(REGEX MATCH "[^\n]+\n$" last_line "${OUT}")
set(script "")
set(frame 100)
foreach(popup IN LISTS popups)
  string(JSON open ERROR_VARIABLE absent GET "${last_line}" objects ${popup} active)
  if(open STREQUAL "ON" OR open STREQUAL "TRUE" OR open STREQUAL "true")
    math(EXPR up "${frame} + 2")
    string(APPEND script "{\"frame\":${frame},\"type\":\"key\",\"key\":\"Escape\",\"down\":true}\n"
                         "{\"frame\":${up},\"type\":\"key\",\"key\":\"Escape\",\"down\":false}\n")
    math(EXPR frame "${frame} + 40")
  endif()
endforeach()
file(WRITE "${dir}/end-data/save.json" "${won}")
file(WRITE "${dir}/end.jsonl" "${script}")
file(APPEND "${dir}/end.jsonl"
     "{\"frame\":3000,\"type\":\"pointerDown\",\"pointer\":1,\"x\":640,\"y\":640,\"button\":\"Left\"}\n"
     "{\"frame\":3004,\"type\":\"pointerUp\",\"pointer\":1,\"x\":640,\"y\":640,\"button\":\"Left\"}\n")
run_twinroll(--headless --scene Menu --frames 3200 --data-dir "${dir}/end-data" --input "${dir}/end.jsonl"
             --trace mission --screenshot "${dir}/end.png")
expect_exit_code(0 "PLAY past the last shipped level")
string(REGEX MATCH "[^\n]+\n$" last_line "${OUT}")
string(JSON scene GET "${last_line}" scene)
string(JSON open GET "${last_line}" objects mission active)
if(NOT scene STREQUAL "Menu" OR NOT open)
  message(FATAL_ERROR "PLAY past level ${last}: expected the level select in the menu, got ${last_line}")
endif()
