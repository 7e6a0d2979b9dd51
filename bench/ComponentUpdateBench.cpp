#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"

namespace {

class Empty : public engine::Component {
  TR_COMPONENT(Empty)

 protected:
  void Update() override {}
};

// The Update pass over 1,000 components with empty bodies (goal: under 50 us).
void BM_UpdateThousandEmptyComponents(benchmark::State& state) {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes().activeScene();
  for (int i = 0; i < 1000; ++i) scene.CreateGameObject("e").AddComponent<Empty>();
  scene.RunPendingStarts();
  for (auto _ : state) scene.Update();
  state.counters["components"] = 1000;
}
BENCHMARK(BM_UpdateThousandEmptyComponents)->Unit(benchmark::kMicrosecond);

// A whole frame of the same scene: every phase and scheduler.
void BM_FrameThousandEmptyComponents(benchmark::State& state) {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes().activeScene();
  for (int i = 0; i < 1000; ++i) scene.CreateGameObject("e").AddComponent<Empty>();
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FrameThousandEmptyComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
