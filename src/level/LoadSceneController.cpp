/*
 * Turns a request for the menu or a level into a scene name for the engine's loader; level 3
 * becomes "Level 3".
 */
#include "level/LoadSceneController.h"

#include "platform/app/Engine.h"

void LoadSceneController::LoadMenu(engine::Engine& engine) { engine.scenes().LoadScene(kMenuScene); }

void LoadSceneController::LoadLevel(engine::Engine& engine, int level) {
  engine.scenes().LoadScene(LevelSceneName(level));
}

std::string LoadSceneController::LevelSceneName(int level) { return "Level " + std::to_string(level); }
