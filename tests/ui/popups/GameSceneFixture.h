#pragma once
// The game's real scenes, headless, on a phone that is online and always has
// a rewarded ad ready: the level files and prefabs of assets/, the analytics
// they report, and a bare "Menu" that only records that the game went there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "game/GameRegistration.h"
#include "level/GamePlayController.h"
#include "platform/app/PlatformComponents.h"
#include "platform/app/Engine.h"
#include "platform/object/Scene.h"
#include "platform/services/FixedReachability.h"
#include "platform/services/ManualWorker.h"
#include "platform/services/PlatformServices.h"
#include "player/Config.h"
#include "player/UserDataController.h"
#include "services/AnalyticsEvents.h"
#include "services/RewardedAdNotices.h"
#include "sound/SoundManager.h"
#include "support/RecordingAnalyticsSink.h"
#include "ui/popups/GamePlayPopupController.h"
#include "support/EngineSteps.h"

namespace popups_test {

class GameSceneFixture : public ::testing::Test {
 protected:
  static constexpr int kOpenFrames = 31;  // a popup's 0.5 s animation and the frame it waits to start
  static constexpr int kAdFrames = 400;   // long enough for a whole rewarded video

  GameSceneFixture() : services(Install(engine)) {
    engine.scenes().RegisterScene("Menu", [](engine::Scene&, std::string&) { return true; });
  }

  void SetUp() override {
    Config::Reset();
    UserDataController::Reset();
    AnalyticsEvents::Use(analytics);
  }
  void TearDown() override {
    AnalyticsEvents::Reset();
    UserDataController::Reset();
    Config::Reset();
    SoundManager::SetSoundSfx(true);
    SoundManager::SetSoundBgm(true);
  }

  // "Level n" from the game's files, started, with the player's current level
  // at `currentLevel` and the level's ad loaded.
  void OpenLevel(int n, int currentLevel) {
    while (UserDataController::GetCurrentLevel() < currentLevel)
      UserDataController::UpdateLevel(UserDataController::GetCurrentLevel());
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Level " + std::to_string(n))) << engine.scenes().lastError();
    engine.StepFrames(90);  // started, the balls landed, the first ad filled
    ASSERT_NE(GamePlayController::Instance(), nullptr);
    ASSERT_NE(GamePlayPopupController::Instance(), nullptr);
    analytics.calls.clear();
  }

  GamePlayController& level() { return *GamePlayController::Instance(); }
  GamePlayPopupController& popups() { return *GamePlayPopupController::Instance(); }
  std::string SceneName() { return engine.scenes().activeScene().name(); }
  void Steps(int frames) { engine.StepFrames(frames); }
  int StepUntil(const std::function<bool()>& done, int limit = kAdFrames) {
    return testsupport::StepUntil(engine, done, limit);
  }
  int Reported(const std::string& call) const {
    return static_cast<int>(std::count(analytics.calls.begin(), analytics.calls.end(), call));
  }
  void Lives(int64_t count) { UserDataController::UpdateLife(count - UserDataController::GetTotalLife()); }

  engine::Engine engine{Options()};
  engine::FixedReachability* reachability = nullptr;  // owned by the services; set as they install
  engine::PlatformServices& services;
  RecordingAnalyticsSink analytics;

 private:
  static engine::EngineOptions Options() {
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
    return {};
  }

  engine::PlatformServices& Install(engine::Engine& target) {
    engine::PlatformServicesOptions options;
    options.adMode = engine::AdNetworkMode::Fill;
    auto reach = std::make_unique<engine::FixedReachability>(true);
    reachability = reach.get();
    options.reachability = std::move(reach);
    options.adWorker = std::make_unique<engine::ManualWorker>();
    return engine::PlatformServices::Install(target, std::move(options));
  }
};

}  // namespace popups_test
