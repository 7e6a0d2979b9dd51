// What a player pays: frames 300-600 of each level's winning replay, played
// headless as the replay tests play it, so every element, both balls, the
// interface and the input of the script do their real work between physics
// steps (a loop of bare steps keeps the physics data hot and reads about three
// times too cheap). Counters: frame_us (mean wall time of those frames),
// allocs_per_frame (heap allocations in them, counted by the benchmark's own
// allocator), allocating_frames (how many of the 300 allocate at all: the
// rest are steady), object_frames (how many of them make a scene object),
// load_ms (the scene load of the iteration; the first is cold).
// Saves stay in memory (no data folder): the disk is not what this measures.
// Goal: no allocation in a steady frame, one that makes no object: a level
// where one allocates fails its check (an error naming the frames), as does
// a level whose replay does not load or leaves the level before frame 600.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "AllocationCounter.h"
#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/object/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr int kFirstFrame = 300;
constexpr int kFrames = 300;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

void BM_ReplayFrame(benchmark::State& state) {
  RegisterForHeadlessTools();
  const int level = static_cast<int>(state.range(0));
  const std::string name = "Level " + std::to_string(level);
  const std::string replay = std::string(TWINROLL_REPLAY_DIR) + "/" + name + ".jsonl";
  double frameSeconds = 0.0, loadSeconds = 0.0;
  int64_t allocations = 0;
  int allocatingFrames = 0, objectFrames = 0;
  for (auto _ : state) {
    engine::Engine engine;
    engine::Physics(engine);
    std::string error;
    if (!engine::Input(engine).PlayFile(replay, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    const auto loadStart = Clock::now();
    if (!engine.scenes().LoadSceneNow(name)) {
      state.SkipWithError((name + ": " + engine.scenes().lastError()).c_str());
      return;
    }
    loadSeconds = Seconds(loadStart);
    engine.StepFrames(kFirstFrame - 1);
    allocations = 0;
    allocatingFrames = objectFrames = 0;
    std::string steadyAllocating;  // the frames that fail the check
    int steadyFrames = 0;
    int64_t steadyAllocations = 0;
    double seconds = 0.0;
    for (int i = 0; i < kFrames; ++i) {
      const uint64_t objectsBefore = engine::Object::InstancesMade();
      bench::AllocationCount count;
      const auto start = Clock::now();
      engine.Step();
      seconds += Seconds(start);
      const int64_t made = count.Stop();
      const bool madeObjects = engine::Object::InstancesMade() != objectsBefore;
      allocations += made;
      allocatingFrames += made > 0 ? 1 : 0;
      objectFrames += madeObjects ? 1 : 0;
      if (made > 0 && !madeObjects) {
        ++steadyFrames;
        steadyAllocations += made;
        steadyAllocating += " " + std::to_string(kFirstFrame + i) + " (" + std::to_string(made) + ")";
      }
    }
    state.SetIterationTime(seconds / kFrames);
    frameSeconds = seconds / kFrames;
    if (engine.scenes().activeSceneName() != name) {
      state.SkipWithError((name + ": the replay left the level before frame 600").c_str());
      return;
    }
    if (!steadyAllocating.empty()) {
      state.SkipWithError((name + ": " + std::to_string(steadyFrames) + " steady frames allocate (" +
                           std::to_string(steadyAllocations) + " allocations; " + std::to_string(objectFrames) +
                           " frames make objects); frame (allocations):" + steadyAllocating)
                              .c_str());
      return;
    }
  }
  state.counters["frame_us"] = frameSeconds * 1e6;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kFrames;
  state.counters["allocating_frames"] = allocatingFrames;
  state.counters["object_frames"] = objectFrames;
  state.counters["load_ms"] = loadSeconds * 1e3;
}
BENCHMARK(BM_ReplayFrame)->DenseRange(1, 40)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
