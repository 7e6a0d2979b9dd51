#pragma once
#include <string>

namespace engine {
class Engine;
}

// The only way scenes change between the menu and the levels. The load happens
// at the end of the current frame.
//
// The shipped levels are the unbroken run of scenes "Level 1", "Level 2", ...
// that exist (scene files, or scenes built in code), so adding a level file is
// all it takes to ship one. A level that is not shipped is never loaded: the
// request plays the nearest shipped level instead.
class LoadSceneController {
 public:
  LoadSceneController() = delete;

  static constexpr const char* kMenuScene = "Menu";

  static void LoadMenu(engine::Engine& engine);
  static void LoadLevel(engine::Engine& engine, int level);
  // "Level " followed by the decimal number.
  static std::string LevelSceneName(int level);

  // The number of the last shipped level; 0 when none is.
  static int LastLevel(engine::Engine& engine);
  // Whether `level` is shipped: in 1..LastLevel.
  static bool HasLevel(engine::Engine& engine, int level);
  // The level a request for `level` plays: itself when its scene exists, else
  // `level` clamped into 1..LastLevel (a record beyond the shipped levels
  // replays the last one); 0 when no level is shipped.
  static int PlayableLevel(engine::Engine& engine, int level);
};
