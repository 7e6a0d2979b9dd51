// A headless frame of a settled level with nobody playing (the balls at rest,
// no input): what an idle level costs. Counters: frame_us. The frame against
// the physics step of the same world is BM_ReplayFrame's frame_per_bare: a
// step timed in a loop of steps alone reads about three times too cheap.
//
// A frame of a real level whose input phase applies N key events (a replay or
// a device flooding one frame). Goal: linear in N, the reported complexity is
// O(N) (each press and release of a control costs the same, however many came
// before it in the frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "services/AnalyticsEvents.h"

namespace {

void BM_LevelFrame(benchmark::State& state) {
  RegisterForHeadlessTools();
  const std::string name = "Level " + std::to_string(state.range(0));
  engine::Engine engine;
  engine::Physics(engine);
  if (!engine.scenes().LoadSceneNow(name)) {
    state.SkipWithError((name + ": " + engine.scenes().lastError()).c_str());
    return;
  }
  engine.StepFrames(120);  // the level has started and settled
  const auto start = std::chrono::steady_clock::now();
  int64_t frames = 0;
  for (auto _ : state) {
    engine.Step();
    ++frames;
  }
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  state.counters["frame_us"] = frames > 0 ? us / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_LevelFrame)->DenseRange(1, 12)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameOfKeyEvents(benchmark::State& state) {
  RegisterForHeadlessTools();
  const int events = static_cast<int>(state.range(0));
  engine::Engine engine;
  if (!engine.scenes().LoadSceneNow("Level 1")) {
    state.SkipWithError(("Level 1: " + engine.scenes().lastError()).c_str());
    return;
  }
  engine.StepFrames(120);
  engine::InputSystem& input = engine::Input(engine);
  for (auto _ : state) {
    state.PauseTiming();
    engine::InputScript script;
    const uint64_t frame = engine.time().frameCount() + 1;
    // Right down and up in turn: every event changes the state, so every one applies.
    for (int i = 0; i < events; ++i)
      script.events.push_back({frame, engine::InputEvent::KeyChange(engine::Key::Right, i % 2 == 0)});
    input.Play(std::move(script));
    state.ResumeTiming();
    engine.Step();
  }
  state.SetComplexityN(events);
}
BENCHMARK(BM_LevelFrameOfKeyEvents)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
