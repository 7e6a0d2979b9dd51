// The engine's cost per object: "Level 1" with N more of the game's own
// prefabs laid out in a grid beside it (of every ten: six coins, two moving
// platforms, a laser gun and a small fan), each in its own cell so none
// touches another. The balls stand still; after two seconds to settle,
// frames are measured as in BM_ReplayFrame, then the world is captured and
// stepped bare. The cost per object is the slope between two sizes,
// (frame_us(300) - frame_us(0)) / 300, for the frame and for bare_us
// (docs/performance.md; scripts/measure-frames.sh --prefab-scene gives it in
// instructions). Counters as in BM_ReplayFrame, and bodies (the bare world's).
// TWINROLL_PREFAB_KIND=Coin (or any prefab) fills the grid with that one kind,
// to tell which kind costs most.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>

#include "AllocationCounter.h"
#include "FrameMeasure.h"
#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "platform/data/Instantiate.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr int kSettleFrames = 120;
constexpr int kMeasuredFrames = 300;
constexpr float kCell = 8.0f;
constexpr int kColumns = 20;
constexpr float kGridLeft = 80.0f;  // right of every part of the level
// Ten objects in the mix of a busy level.
constexpr std::array<const char*, 10> kMix = {"Coin",         "Coin", "Coin",     "Coin",     "Coin",
                                              "AutoPlatform", "Coin", "LaserGun", "SmallFan", "AutoPlatform"};

const char* KindAt(int i) {
  static const char* only = std::getenv("TWINROLL_PREFAB_KIND");
  return only && *only ? only : kMix[static_cast<size_t>(i) % kMix.size()];
}

bool AddObjects(engine::Engine& engine, int count, std::string& error) {
  engine::Scene& scene = engine.scenes().activeScene();
  for (int i = 0; i < count; ++i) {
    const engine::data::Prefab* prefab = engine.assets().LoadPrefab(KindAt(i), error);
    if (!prefab) return false;
    const engine::Vec3 at{kGridLeft + kCell * static_cast<float>(i % kColumns),
                          kCell * static_cast<float>(i / kColumns), 0.0f};
    if (!engine::Instantiate(*prefab, scene, at)) {
      error = std::string(KindAt(i)) + ": does not instantiate";
      return false;
    }
  }
  return true;
}

void BM_PrefabScene(benchmark::State& state) {
  RegisterForHeadlessTools();
  const int objects = static_cast<int>(state.range(0));
  double frameSeconds = 0.0;
  int64_t allocations = 0;
  bench::BareStepFigures bare;
  for (auto _ : state) {
    engine::Engine engine;
    engine::Physics(engine);
    std::string error;
    if (!engine.scenes().LoadSceneNow("Level 1")) error = engine.scenes().lastError();
    if (error.empty()) AddObjects(engine, objects, error);
    if (!error.empty()) return state.SkipWithError(error.c_str());
    engine.StepFrames(kSettleFrames);
    allocations = 0;
    double seconds = 0.0;
    for (int i = 0; i < kMeasuredFrames; ++i) {
      bench::AllocationCount count;
      const auto start = bench::Clock::now();
      bench::MeasuredFrame(engine);
      seconds += bench::SecondsSince(start);
      allocations += count.Stop();
    }
    frameSeconds = seconds / kMeasuredFrames;
    state.SetIterationTime(frameSeconds);
    bare = bench::MeasureBareStep(engine, kMeasuredFrames);
  }
  state.counters["objects"] = objects;
  state.counters["frame_us"] = frameSeconds * 1e6;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kMeasuredFrames;
  state.counters["game_step_us"] = bare.gameStepUs;
  state.counters["bare_us"] = bare.bareStepUs;
  state.counters["frame_per_bare"] = bare.FramePerBare(frameSeconds * 1e6);
  state.counters["bodies"] = bare.bodies;
}
BENCHMARK(BM_PrefabScene)
    ->DenseRange(0, 300, 100)
    ->Iterations(bench::FrameIterations(3))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
