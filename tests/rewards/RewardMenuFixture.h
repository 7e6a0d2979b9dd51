#pragma once
// The real menu scene with platform services (reachable, ads run by hand), the
// player record on a manual clock, and the run's reminders in memory.
#include <chrono>
#include <sstream>

#include "platform/services/LocalNotificationService.h"
#include "platform/services/ManualClock.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/ScratchDir.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/scenes/SceneFileFixture.h"

namespace rewards_test {

inline engine::DateTime At(int day, int hour, int minute = 0, int second = 0) {
  return *engine::DateTime::FromParts(2026, 12, day, hour, minute, second);
}

class RewardMenuFixture : public scenes_test::SceneFileFixture {
 protected:
  RewardMenuFixture() {
    UserDataController::Use(store, clock);
    engine::PlatformServicesOptions options;
    options.headless = true;
    options.reachability = std::make_unique<engine::FixedReachability>(true);
    options.adWorker = std::make_unique<engine::ManualWorker>();
    options.clock = &clock;  // notifications fall due by the record's clock
    engine::PlatformServices::Install(engine, std::move(options));
  }
  // The player at `level` with nothing pending; the menu opens without its automatic popups.
  void OpenMenu(int level = 1) {
    ReachLevel(level);
    MenuScene::firstTime = true;
    ASSERT_TRUE(Load("Menu"));
    Frames(2);
  }
  // The wall clock moves on; the count-downs see it at their next step, within a second.
  void Pass(std::chrono::seconds time) {
    clock.Advance(time);
    Frames(61);
  }
  engine::LocalNotificationService& notifications() { return engine::PlatformServices::Of(engine)->notifications(); }
  MenuPopupController& popups() { return *MenuPopupController::Instance(); }

  engine::ManualClock clock{At(30, 10, 0)};  // before the engine's services, which read it
  ScratchDir dir;
  std::ostringstream saveLog;
  engine::SaveStore store{dir.path(), clock, saveLog};
};

}  // namespace rewards_test
