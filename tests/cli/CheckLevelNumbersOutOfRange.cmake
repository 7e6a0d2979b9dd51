# Numbers a float cannot hold, or that overflow once scaled, are refused by the
# level check (and the loader behind it) with exit 2 and the file, object,
# component and field named; before, they reached the physics world and aborted.
include(${CMAKE_CURRENT_LIST_DIR}/support/RunTwinroll.cmake)

set(assets "${WORK_DIR}/range-assets")
file(REMOVE_RECURSE "${assets}")
file(COPY "${TEST_DATA_DIR}/../../assets/" DESTINATION "${assets}")
set(level "${assets}/scenes/Level 1.json")
file(READ "${level}" original)
set(wall [[{"prefab": "Wall", "position": [-13, 4], "set": {"TerrainBlock": {"size": [2, 8]}}}]])
set(red [[{"prefab": "RedBall", "id": "Red", "position": [-9, 0.5]}]])

# check(<line> <replacement> <parts>...): the level with the line replaced fails
# its check, and the message holds every part and the file's name.
function(check line replacement)
  string(FIND "${original}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "Level 1.json no longer has the line ${line}")
  endif()
  string(REPLACE "${line}" "${replacement}" broken "${original}")
  file(WRITE "${level}" "${broken}")
  run_twinroll(--check-level "${level}")
  expect_exit_code(2 "${replacement}")
  foreach(part IN LISTS ARGN ITEMS "Level 1.json")
    string(FIND "${ERR}" "${part}" found)
    if(found LESS 0)
      message(FATAL_ERROR "${replacement}: the message does not hold '${part}':\n${ERR}")
    endif()
  endforeach()
endfunction()

check("${wall}" [[{"prefab": "Wall", "position": [1e308, 4], "set": {"TerrainBlock": {"size": [2, 8]}}}]]
      [[object "Wall": key "position": [0]: number 1e+308 is out of range]])
check("${wall}" [[{"prefab": "Wall", "position": [-13, 4], "set": {"TerrainBlock": {"size": [3.5e38, 8]}}}]]
      [[object "Wall" component "TerrainBlock": field "size": [0]: number 3.5e+38 is out of range]])
check("${wall}" [[{"prefab": "Wall", "position": [-13, 4], "set": {"TerrainBlock": {"size": [2, -3.5e38]}}}]]
      [[field "size": [1]: number -3.5e+38 is out of range]])
check("${wall}" [[{"prefab": "Wall", "position": [-13, 4], "rotation": 1e300, "set": {"TerrainBlock": {"size": [2, 8]}}}]]
      [[key "rotation": number 1e+300 is out of range]])
check("${wall}" [[{"prefab": "Wall", "position": [-13, 4], "scale": [1e30, 1], "set": {"TerrainBlock": {"size": [2, 8]}}}]]
      [[key "scale": [0]: number 1e+30 is out of range]])
check("${red}" [[{"prefab": "RedBall", "id": "Red", "position": [-9, 1e30]}]]
      [[object "Red": key "position": [1]: number 1e+30 is out of range]])
# JSON has no NaN or infinity: such a number is a syntax error.
check("${red}" [[{"prefab": "RedBall", "id": "Red", "position": [NaN, 0.5]}]] "parse error" "invalid literal")
check("${red}" [[{"prefab": "RedBall", "id": "Red", "position": [-9, 1e400]}]] "number overflow parsing '1e400'")
file(REMOVE_RECURSE "${assets}")
