#pragma once
// The real start and menu scene files on a headless engine with every
// component registered. The scenes they move on to are recorded, not built.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/GameRegistration.h"
#include "platform/app/PlatformComponents.h"
#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/services/FixedReachability.h"
#include "platform/services/ManualWorker.h"
#include "platform/services/PlatformServices.h"
#include "player/Config.h"
#include "player/UserDataController.h"
#include "ui/scenes/MenuScene.h"

namespace scenes_test {

class SceneFileFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
  }
  SceneFileFixture() {
    UserDataController::Reset();
    MenuScene::firstTime = false;
  }
  ~SceneFileFixture() override {
    UserDataController::Reset();
    Config::Reset();
    MenuScene::firstTime = false;
  }

  // Platform services whose reachability the test sets.
  void InstallServices(bool online) {
    engine::PlatformServicesOptions options;
    options.headless = true;
    options.offline = !online;
    options.reachability = std::make_unique<engine::FixedReachability>(online);
    options.adWorker = std::make_unique<engine::ManualWorker>();
    engine::PlatformServices::Install(engine, std::move(options));
  }
  // Loading any of these only records its name.
  void RecordLoadsOf(std::initializer_list<const char*> names) {
    for (const char* name : names)
      engine.scenes().RegisterScene(name, [this, name](engine::Scene&, std::string&) {
        loaded.emplace_back(name);
        return true;
      });
  }
  bool Load(const std::string& name) {
    const bool ok = engine.scenes().LoadSceneNow(name);
    EXPECT_TRUE(ok) << engine.scenes().lastError();
    return ok;
  }
  // The player stands at `level`, having won every level before it.
  static void ReachLevel(int level) {
    while (UserDataController::GetCurrentLevel() < level)
      UserDataController::UpdateLevel(UserDataController::GetCurrentLevel());
  }
  engine::GameObject* Find(const std::string& name) { return engine.scenes().activeScene().Find(name); }
  template <class T>
  T* Get(const std::string& name) {
    engine::GameObject* go = Find(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  void Frames(int count) { engine.StepFrames(count); }

  std::vector<std::string> loaded;
  engine::Engine engine;
};

}  // namespace scenes_test
