// How long a level takes to load once the run is warm: the second and later loads
// of a level in one engine, as when the menu opens it again (the engine's assets,
// pictures and clips are kept; the scene is built anew). Counters: first_ms (the
// first load of the level in a fresh engine of a warm process), and the same for
// an empty scene under BM_LevelLoad/0. Goal: under 5 ms warm for every level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "platform/object/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using LoadClock = std::chrono::steady_clock;

double LoadSeconds(LoadClock::time_point since) {
  return std::chrono::duration<double>(LoadClock::now() - since).count();
}

constexpr const char* kEmptyScene = "Empty";

std::string LoadedSceneOf(int level) { return level == 0 ? kEmptyScene : "Level " + std::to_string(level); }

void BM_LevelLoad(benchmark::State& state) {
  RegisterForHeadlessTools();
  const std::string name = LoadedSceneOf(static_cast<int>(state.range(0)));
  engine::Engine engine;
  engine::Physics(engine);
  engine.scenes().RegisterScene(kEmptyScene, [](engine::Scene&, std::string&) { return true; });
  const auto first = LoadClock::now();
  if (!engine.scenes().LoadSceneNow(name)) {
    state.SkipWithError((name + ": " + engine.scenes().lastError()).c_str());
    return;
  }
  state.counters["first_ms"] = LoadSeconds(first) * 1e3;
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
