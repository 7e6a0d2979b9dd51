// The longest frame of level 4 while something writes to the real disk of a
// temporary data directory, behind the frame. Goal: no frame that saves over
// 1 ms (a save costs the frame nothing). Three writers:
// - the player record, saved every second by a magnet counting down;
// - the preferences, a sound switch toggled every half second (a click);
// - the notification schedule, cancelled and three reminders scheduled anew
//   every half second (what a pause does).
// Counters over ten seconds of play: longest_saving_frame_ms, of the frames
// that saved; longest_frame_ms and mean_frame_ms, of all (on a loaded machine
// the longest of all is the scheduler's, not the game's); saves.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/PreferenceStore.h"
#include "player/UserDataController.h"
#include "services/GameServices.h"
#include "sound/SoundManager.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kMagnetSeconds = 3600;
constexpr int kFramesPlayed = 600;
constexpr int kFramesBetweenClicks = 30;

// A data directory of the benchmark's own, gone when it ends.
struct BenchDataDir {
  fs::path path = fs::temp_directory_path() / ("twinroll-save-bench-" + std::to_string(::getpid()));
  BenchDataDir() {
    fs::create_directories(path);
    std::ofstream(path / "save.json") << R"({"user_info": {"currentLevel": 4, "tutorialStep": 4, "magnetDuration": )"
                                      << kMagnetSeconds << "}}\n";
    engine::PreferenceStore::UseDirectory(path);
  }
  ~BenchDataDir() {
    GameServices::Install({});  // the stores let go of the directory first
    engine::PreferenceStore::UseDirectory({});
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// Each frame timed from its own action to the end of the engine's step.
struct FrameTimes {
  double longest = 0.0, longestSaving = 0.0, total = 0.0;
  int frames = 0, saves = 0;

  // frame: runs one frame, true when it saved.
  template <class Frame>
  void Time(Frame&& frame) {
    const auto start = std::chrono::steady_clock::now();
    const bool saved = frame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    longest = std::max(longest, ms);
    if (saved) {
      longestSaving = std::max(longestSaving, ms);
      ++saves;
    }
    total += ms;
    ++frames;
  }
  void Report(benchmark::State& state) const {
    state.counters["longest_saving_frame_ms"] = longestSaving;
    state.counters["longest_frame_ms"] = longest;
    state.counters["mean_frame_ms"] = frames ? total / frames : 0.0;
    state.counters["saves"] = saves;
  }
};

// Level 4 after its first second, the stores in dir; false (the benchmark
// skipped) when the level does not load.
bool StartLevel(benchmark::State& state, engine::Engine& engine, const BenchDataDir& dir) {
  RegisterForHeadlessTools();
  GameServices::Install(dir.path);
  GameServices::Attach(engine);
  if (!engine.scenes().LoadSceneNow("Level 4")) {
    state.SkipWithError(("Level 4: " + engine.scenes().lastError()).c_str());
    return false;
  }
  engine.StepFrames(60);
  return true;
}

// Times kFramesPlayed frames per iteration; frame(i) runs frame i, true when it saved.
template <class Frame>
void TimePlayedFrames(benchmark::State& state, Frame&& frame) {
  FrameTimes times;
  for (auto _ : state)
    for (int i = 0; i < kFramesPlayed; ++i) times.Time([&] { return frame(i); });
  times.Report(state);
}

void BM_LongestFrameWhileSaving(benchmark::State& state) {
  const BenchDataDir dir;
  engine::Engine engine;
  if (!StartLevel(state, engine, dir)) return;
  TimePlayedFrames(state, [&](int) {
    const int64_t magnet = UserDataController::GetMagneticDuration();
    engine.Step();
    return UserDataController::GetMagneticDuration() != magnet;
  });
}
BENCHMARK(BM_LongestFrameWhileSaving)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LongestFrameTogglingSound(benchmark::State& state) {
  const BenchDataDir dir;
  engine::Engine engine;
  if (!StartLevel(state, engine, dir)) return;
  TimePlayedFrames(state, [&](int i) {
    const bool click = i % kFramesBetweenClicks == 0;
    if (click) SoundManager::SetSoundSfx(!SoundManager::IsSoundSfx());
    engine.Step();
    return click;
  });
}
BENCHMARK(BM_LongestFrameTogglingSound)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LongestFrameSchedulingNotifications(benchmark::State& state) {
  const BenchDataDir dir;
  engine::Engine engine;
  engine::PlatformServicesOptions options;
  options.offline = options.headless = true;
  options.notificationFile = dir.path / engine::LocalNotificationService::kFileName;
  engine::LocalNotificationService& notifications =
      engine::PlatformServices::Install(engine, std::move(options)).notifications();
  notifications.Initialize({{"DefaultChannel", "Default Game Channel", "Generic notifications"}});
  if (!StartLevel(state, engine, dir)) return;
  const engine::DateTime far = *engine::DateTime::FromParts(2099, 1, 1);
  TimePlayedFrames(state, [&](int i) {
    const bool pause = i % kFramesBetweenClicks == 0;
    if (pause) {
      notifications.CancelAllNotifications();
      for (int day = 1; day <= 3; ++day)
        notifications.Schedule(
            {"Gift", "Day " + std::to_string(day), "DefaultChannel", far + std::chrono::hours(24 * day), day}, true);
    }
    engine.Step();
    return pause;
  });
}
BENCHMARK(BM_LongestFrameSchedulingNotifications)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
