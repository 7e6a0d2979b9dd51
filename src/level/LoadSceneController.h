#pragma once
#include <string>

namespace engine {
class Engine;
}

// The only way scenes change between the menu and the levels. The load happens
// at the end of the current frame.
class LoadSceneController {
 public:
  LoadSceneController() = delete;

  static constexpr const char* kMenuScene = "Menu";

  static void LoadMenu(engine::Engine& engine);
  static void LoadLevel(engine::Engine& engine, int level);
  // "Level " followed by the decimal number.
  static std::string LevelSceneName(int level);
};
