// The longest frame of a level that saves the player record every second: level
// 4 with a magnet counting down, the record on the real disk of a temporary
// data directory. Goal: no frame that saves over 1 ms (a save costs the frame
// nothing). Counters over ten seconds of play: longest_saving_frame_ms, of the
// frames that saved; longest_frame_ms and mean_frame_ms, of all (on a loaded
// machine the longest of all is the scheduler's, not the game's); saves.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "player/UserDataController.h"
#include "services/GameServices.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kMagnetSeconds = 3600;
constexpr int kFramesPlayed = 600;

// A data directory of the benchmark's own, gone when it ends.
struct BenchDataDir {
  fs::path path = fs::temp_directory_path() / ("twinroll-save-bench-" + std::to_string(::getpid()));
  BenchDataDir() {
    fs::create_directories(path);
    std::ofstream(path / "save.json") << R"({"user_info": {"currentLevel": 4, "tutorialStep": 4, "magnetDuration": )"
                                      << kMagnetSeconds << "}}\n";
  }
  ~BenchDataDir() {
    GameServices::Install({});  // the store lets go of the directory first
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void BM_LongestFrameWhileSaving(benchmark::State& state) {
  RegisterForHeadlessTools();
  const BenchDataDir dir;
  GameServices::Install(dir.path);
  engine::Engine engine;
  GameServices::Attach(engine);
  if (!engine.scenes().LoadSceneNow("Level 4")) {
    state.SkipWithError(("Level 4: " + engine.scenes().lastError()).c_str());
    return;
  }
  engine.StepFrames(60);
  double longest = 0.0, longestSaving = 0.0, total = 0.0;
  int frames = 0;
  const int64_t magnetBefore = UserDataController::GetMagneticDuration();
  for (auto _ : state) {
    for (int i = 0; i < kFramesPlayed; ++i) {
      const int64_t magnet = UserDataController::GetMagneticDuration();
      const auto start = std::chrono::steady_clock::now();
      engine.Step();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      longest = std::max(longest, ms);
      if (UserDataController::GetMagneticDuration() != magnet) longestSaving = std::max(longestSaving, ms);
      total += ms;
      ++frames;
    }
  }
  state.counters["longest_saving_frame_ms"] = longestSaving;
  state.counters["longest_frame_ms"] = longest;
  state.counters["mean_frame_ms"] = frames ? total / frames : 0.0;
  state.counters["saves"] = static_cast<double>(magnetBefore - UserDataController::GetMagneticDuration());
}
BENCHMARK(BM_LongestFrameWhileSaving)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
