#include "services/GameServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/app/Engine.h"
#include "platform/services/LocalAnalyticsSink.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/DoorDisk.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/ScratchDir.h"
#include "player/UserDataController.h"
#include "services/AnalyticsEvents.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string SaveOf(const fs::path& dir) {
  const fs::path file = dir / engine::SaveStore::kFileName;
  return fs::exists(file) ? ScratchDir::Read(file) : std::string();
}

bool SaveSays(const fs::path& dir, const std::string& text) { return SaveOf(dir).find(text) != std::string::npos; }

// The record is written on a thread of its own: waits for it to show.
bool SaveComesToSay(const fs::path& dir, const std::string& text) {
  for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
    if (SaveSays(dir, text)) return true;
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

// The run's set-up roots the record and the analytics file in the data directory.
TEST(GameServicesTest, InstallRootsTheSaveAndTheAnalyticsInTheDataDirectory) {
  ScratchDir dir;
  GameServices::Install(dir.path());
  UserDataController::LoadUserData();
  UserDataController::UpdateCoin(40);
  AnalyticsEvents::SerUserMaxLevel(2);

  GameServices::Install({});  // no data directory: what was saved is written, nothing more reaches the disk
  const std::string save = SaveOf(dir.path());
  EXPECT_NE(save.find("\"user_info\""), std::string::npos);
  EXPECT_NE(save.find("\"coin\": 40"), std::string::npos);
  EXPECT_NE(ScratchDir::Read(dir.path() / engine::LocalAnalyticsSink::kFileName).find("MaxLevel"), std::string::npos);

  UserDataController::UpdateCoin(1);
  EXPECT_EQ(SaveOf(dir.path()), save);
  UserDataController::Reset();
  AnalyticsEvents::Reset();
}

// What writes a staged record at once, without waiting for the second.
const struct {
  const char* name;
  void (*happen)(engine::Engine&);
} kFlushPoints[] = {
    {"scene change", [](engine::Engine& e) { e.scenes().LoadScene("Next"); }},
    {"focus loss", [](engine::Engine& e) { e.ReportFocus(false); }},
};

// Saves within a second of the last write wait for it, unless a scene is about
// to change or the window just lost the focus.
TEST(GameServicesTest, ASceneChangeOrAFocusLossWritesTheRecordAtOnce) {
  for (const auto& c : kFlushPoints) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    GameServices::Install(dir.path());
    engine::Engine engine;
    engine.scenes().RegisterScene("Next", [](engine::Scene&, std::string&) { return true; });
    GameServices::Attach(engine);
    UserDataController::LoadUserData();
    engine.Step();  // writes the new record: the first save of a while goes at once
    ASSERT_TRUE(SaveComesToSay(dir.path(), "\"coin\": 0"));

    UserDataController::UpdateCoin(40);
    engine.StepFrames(3);
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(SaveSays(dir.path(), "\"coin\": 40")) << "within the second: not yet written";
    c.happen(engine);
    engine.Step();
    EXPECT_TRUE(SaveComesToSay(dir.path(), "\"coin\": 40"));
    GameServices::Close();
  }
}

// The preferences and the notification schedule follow the same flush points
// as the record, and the exit writes the preferences.
TEST(GameServicesTest, TheSideFilesAreWrittenAtTheSameFlushPoints) {
  for (const auto& c : kFlushPoints) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const fs::path preferences = dir.path() / engine::PreferenceStore::kFileName;
    const fs::path schedule = dir.path() / engine::LocalNotificationService::kFileName;
    GameServices::Install(dir.path());
    engine::PreferenceStore::UseDirectory(dir.path());
    engine::Engine engine;
    engine::PlatformServicesOptions options;
    options.headless = options.offline = true;
    options.notificationFile = schedule;
    engine::LocalNotificationService& notifications =
        engine::PlatformServices::Install(engine, std::move(options)).notifications();
    engine.scenes().RegisterScene("Next", [](engine::Scene&, std::string&) { return true; });
    GameServices::Attach(engine);
    const auto change = [&](int value) {
      engine::PreferenceStore::Shared().SetInt("sfx", value);
      engine::PreferenceStore::Shared().Save();
      const engine::DateTime far = *engine::DateTime::FromParts(2099, 1, 1);
      notifications.Schedule({"t", std::to_string(value), "DefaultChannel", far, 1}, false);
    };
    const auto bothSay = [&](const std::string& text) {
      return fs::exists(preferences) && fs::exists(schedule) &&
             ScratchDir::Read(preferences).find(text) != std::string::npos &&
             ScratchDir::Read(schedule).find(text) != std::string::npos;
    };
    change(7);
    engine.Step();  // the first change of a while goes at once
    ASSERT_TRUE(Eventually([&] { return bothSay("7"); }));

    change(-8);
    engine.StepFrames(3);
    EXPECT_FALSE(Eventually([&] { return bothSay("-8"); }, 50ms)) << "within the second: not yet written";
    c.happen(engine);
    engine.Step();
    EXPECT_TRUE(Eventually([&] { return bothSay("-8"); }));

    engine::PreferenceStore::Shared().SetInt("sfx", 5);
    engine::PreferenceStore::Shared().Save();
    GameServices::Close();
    EXPECT_NE(ScratchDir::Read(preferences).find("5"), std::string::npos) << "the exit writes the preferences";
    engine::PreferenceStore::UseDirectory({});
  }
}

// The exit writes what is staged before the services go.
TEST(GameServicesTest, CloseWritesWhatIsStaged) {
  ScratchDir dir;
  GameServices::Install(dir.path());
  UserDataController::LoadUserData();
  UserDataController::UpdateCoin(40);
  UserDataController::UpdateCoin(2);
  GameServices::Close();
  EXPECT_TRUE(SaveSays(dir.path(), "\"coin\": 42"));
  UserDataController::UpdateCoin(1);  // after the exit: in memory only
  EXPECT_TRUE(SaveSays(dir.path(), "\"coin\": 42"));
}

}  // namespace
