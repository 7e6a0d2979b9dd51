#include "level/LoadSceneController.h"

#include <algorithm>

#include "platform/app/Engine.h"

namespace {

// A level left frozen (a pause opened over a cut-scene) must not freeze the next scene.
void Unfreeze(engine::Engine& engine) { engine.time().SetTimeScale(1.0f); }

}  // namespace

void LoadSceneController::LoadMenu(engine::Engine& engine) {
  Unfreeze(engine);
  engine.scenes().LoadScene(kMenuScene);
}

void LoadSceneController::LoadLevel(engine::Engine& engine, int level) {
  const int playable = PlayableLevel(engine, level);
  if (playable == 0) return;  // nothing shipped to play
  Unfreeze(engine);
  engine.scenes().LoadScene(LevelSceneName(playable));
}

std::string LoadSceneController::LevelSceneName(int level) { return "Level " + std::to_string(level); }

// A level file past a gap in the run (made before the levels between) is not shipped.
bool LoadSceneController::HasLevel(engine::Engine& engine, int level) {
  return level >= 1 && level <= LastLevel(engine);
}

int LoadSceneController::LastLevel(engine::Engine& engine) {
  int last = 0;
  while (engine.scenes().HasScene(LevelSceneName(last + 1))) ++last;
  return last;
}

int LoadSceneController::PlayableLevel(engine::Engine& engine, int level) {
  if (HasLevel(engine, level)) return level;
  const int last = LastLevel(engine);
  return last == 0 ? 0 : std::clamp(level, 1, last);
}
