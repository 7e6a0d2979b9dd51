// What a player pays: frames 300-600 of each level's winning replay, played
// headless as the replay tests play it, so every element, both balls, the
// interface and the input of the script do their real work between physics
// steps (a loop of bare steps keeps the physics data hot and reads about three
// times too cheap). Counters: frame_us (mean wall time of those frames),
// allocs_per_frame (heap allocations in them, counted by the benchmark's own
// allocator), allocating_frames (how many of the 300 allocate at all),
// object_frames (how many make a scene object), steady_allocating_frames (how
// many allocate though they make no object), load_ms (the scene load in the
// iteration's fresh engine: without a data folder that includes making the
// ball skeleton; the first iteration's is cold; BM_LevelLoad gives the load of
// a warm engine).
// Against the physics alone, from a second play of the same replay: the world
// is captured at frame 300 and over the next 300 steps, then rebuilt in a
// plain Box2D world and stepped bare (bench/FrameMeasure.h): bare_us (its
// step), game_step_us (the game world's own step inside those frames, which
// bare_us should match within a few per cent), steps_per_frame (below 1 where
// frames at time scale 0 step nothing), frame_per_bare (frame_us over the bare
// steps of a frame), bare_teleports (bare bodies set back on the game's pose; a few
// where the game teleports things). scripts/measure-frames.sh gives the same
// ratio in instructions.
// Saves stay in memory (no data folder): the disk is not what this measures.
// Goal: no allocation in a steady frame, one that makes no object: a level
// where one allocates fails its check (an error naming the frames, unless
// TWINROLL_BENCH_KEEP_ALLOCATING is set, for runs after the other figures), as
// does a level whose replay does not load or leaves the level before frame 600.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "AllocationCounter.h"
#include "FrameMeasure.h"
#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/object/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr int kFirstFrame = 300;
constexpr int kFrames = 300;
constexpr int kLevels = 75;

using bench::Clock;
using bench::SecondsSince;

// Loads the level with its replay playing and steps to the frame before the
// measured ones; false (and the benchmark skipped with the reason) otherwise.
bool StartReplay(benchmark::State& state, engine::Engine& engine, const std::string& name, double& loadSeconds) {
  engine::Physics(engine);
  std::string error;
  if (!engine::Input(engine).PlayFile(std::string(TWINROLL_REPLAY_DIR) + "/" + name + ".jsonl", error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  const auto loadStart = Clock::now();
  if (!engine.scenes().LoadSceneNow(name)) {
    state.SkipWithError((name + ": " + engine.scenes().lastError()).c_str());
    return false;
  }
  loadSeconds = SecondsSince(loadStart);
  engine.StepFrames(kFirstFrame - 1);
  return true;
}

bool StillInLevel(benchmark::State& state, engine::Engine& engine, const std::string& name) {
  if (engine.scenes().activeSceneName() == name) return true;
  state.SkipWithError((name + ": the replay left the level before frame 600").c_str());
  return false;
}

// The frames that made no object yet allocated, as " frame (allocations)".
struct SteadyAllocations {
  int frames = 0;
  int64_t allocations = 0;
  std::string list;

  void Add(int frame, int64_t made) {
    ++frames;
    allocations += made;
    list += " " + std::to_string(frame) + " (" + std::to_string(made) + ")";
  }
  // False (and the benchmark failed, naming them) when there are any.
  bool Check(benchmark::State& state, const std::string& name, int objectFrames) const {
    if (frames == 0 || std::getenv("TWINROLL_BENCH_KEEP_ALLOCATING")) return true;
    state.SkipWithError((name + ": " + std::to_string(frames) + " steady frames allocate (" +
                         std::to_string(allocations) + " allocations; " + std::to_string(objectFrames) +
                         " frames make objects); frame (allocations):" + list)
                            .c_str());
    return false;
  }
};

void BM_ReplayFrame(benchmark::State& state) {
  RegisterForHeadlessTools();
  const int level = static_cast<int>(state.range(0));
  const std::string name = "Level " + std::to_string(level);
  double frameSeconds = 0.0, loadSeconds = 0.0;
  int64_t allocations = 0;
  int allocatingFrames = 0, objectFrames = 0;
  SteadyAllocations steady;
  bench::BareStepFigures bare;
  for (auto _ : state) {
    {
      engine::Engine engine;
      if (!StartReplay(state, engine, name, loadSeconds)) return;
      allocations = 0;
      allocatingFrames = objectFrames = 0;
      steady = {};
      double seconds = 0.0;
      for (int i = 0; i < kFrames; ++i) {
        const uint64_t objectsBefore = engine::Object::InstancesMade();
        bench::AllocationCount count;
        const auto start = Clock::now();
        bench::MeasuredFrame(engine);
        seconds += SecondsSince(start);
        const int64_t made = count.Stop();
        const bool madeObjects = engine::Object::InstancesMade() != objectsBefore;
        allocations += made;
        allocatingFrames += made > 0 ? 1 : 0;
        objectFrames += madeObjects ? 1 : 0;
        if (made > 0 && !madeObjects) steady.Add(kFirstFrame + i, made);
      }
      state.SetIterationTime(seconds / kFrames);
      frameSeconds = seconds / kFrames;
      if (!StillInLevel(state, engine, name) || !steady.Check(state, name, objectFrames)) return;
    }
    engine::Engine engine;  // the same frames again, the world recorded
    double unused = 0.0;
    if (!StartReplay(state, engine, name, unused)) return;
    bare = bench::MeasureBareStep(engine, kFrames);
    if (!StillInLevel(state, engine, name)) return;
  }
  state.counters["frame_us"] = frameSeconds * 1e6;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kFrames;
  state.counters["allocating_frames"] = allocatingFrames;
  state.counters["object_frames"] = objectFrames;
  state.counters["steady_allocating_frames"] = steady.frames;
  state.counters["load_ms"] = loadSeconds * 1e3;
  state.counters["game_step_us"] = bare.gameStepUs;
  state.counters["bare_us"] = bare.bareStepUs;
  state.counters["frame_per_bare"] = bare.FramePerBare(frameSeconds * 1e6);
  state.counters["steps_per_frame"] = bare.stepsPerFrame;
  state.counters["bare_teleports"] = bare.teleports;
}
BENCHMARK(BM_ReplayFrame)
    ->DenseRange(1, kLevels)
    ->Iterations(bench::FrameIterations(3))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
