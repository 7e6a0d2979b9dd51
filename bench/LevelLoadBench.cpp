// How long a level takes to load once the run is warm: the second and later loads
// of a level in one engine, as when the menu opens it again (the engine's assets,
// pictures and clips are kept; the scene is built anew). Counters: first_ms (the
// first load of the level in a fresh engine of a warm process: it generates the
// ball skeleton), first_cached_ms (the same with the skeleton cache on disk, as a
// run's start after the first), and all of it for an empty scene under
// BM_LevelLoad/0. Goal: under 5 ms warm for every level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "platform/object/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace {

using LoadClock = std::chrono::steady_clock;

double LoadSeconds(LoadClock::time_point since) {
  return std::chrono::duration<double>(LoadClock::now() - since).count();
}

constexpr const char* kEmptyScene = "Empty";

std::string LoadedSceneOf(int level) { return level == 0 ? kEmptyScene : "Level " + std::to_string(level); }

// The first load of a scene in a fresh engine, in milliseconds; negative when it fails.
double FirstLoadMs(const std::string& name, std::string& error) {
  engine::Engine engine;
  engine::Physics(engine);
  engine.scenes().RegisterScene(kEmptyScene, [](engine::Scene&, std::string&) { return true; });
  const auto start = LoadClock::now();
  if (!engine.scenes().LoadSceneNow(name)) {
    error = name + ": " + engine.scenes().lastError();
    return -1.0;
  }
  return LoadSeconds(start) * 1e3;
}

// first_cached_ms: the same with the skeleton cache of an earlier run on disk.
double FirstLoadWithCacheMs(const std::string& name, std::string& error) {
  const auto folder = std::filesystem::temp_directory_path() / ("twinroll-bench-cache-" + std::to_string(::getpid()));
  engine::SkeletonLoader::UseCacheDirectory(folder);
  FirstLoadMs(name, error);  // the earlier run: fills the cache
  const double ms = FirstLoadMs(name, error);
  engine::SkeletonLoader::UseCacheDirectory({});
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return ms;
}

void BM_LevelLoad(benchmark::State& state) {
  RegisterForHeadlessTools();
  const std::string name = LoadedSceneOf(static_cast<int>(state.range(0)));
  std::string error;
  state.counters["first_ms"] = FirstLoadMs(name, error);
  state.counters["first_cached_ms"] = FirstLoadWithCacheMs(name, error);
  engine::Engine engine;
  engine::Physics(engine);
  engine.scenes().RegisterScene(kEmptyScene, [](engine::Scene&, std::string&) { return true; });
  if (!error.empty() || !engine.scenes().LoadSceneNow(name)) {
    state.SkipWithError((error.empty() ? name + ": " + engine.scenes().lastError() : error).c_str());
    return;
  }
  for (auto _ : state) {
    const auto start = LoadClock::now();
    const bool loaded = engine.scenes().LoadSceneNow(name);
    state.SetIterationTime(LoadSeconds(start));
    if (!loaded) {
      state.SkipWithError((name + ": " + engine.scenes().lastError()).c_str());
      return;
    }
  }
}
BENCHMARK(BM_LevelLoad)->DenseRange(0, 75)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
