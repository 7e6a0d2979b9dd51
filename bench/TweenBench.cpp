// Frame cost of the tween pass with 10,000 running tweens. The time per
// iteration is the cost of one frame; "per_tween" is that over the tween count.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/tween/TweenManager.h"

namespace {

constexpr int kTweens = 10'000;
constexpr float kTweenStep = engine::Time::kFrameStep;

// Non-owning: the scene owns the objects for the benchmark's whole run.
std::vector<engine::Transform*> MakeObjects(engine::Engine& e, int count, bool parented) {
  engine::Scene& scene = e.scenes().activeScene();
  engine::Transform* parent = parented ? &scene.CreateGameObject("parent").transform() : nullptr;
  std::vector<engine::Transform*> out;
  out.reserve(count);
  for (int i = 0; i < count; ++i) out.push_back(&scene.CreateGameObject("t", parent).transform());
  return out;
}

// Durations spread so loops wrap on different frames.
float DurationOf(int i) { return 0.5f + static_cast<float>(i % 13) * 0.1f; }

void RunFrames(benchmark::State& state, engine::TweenManager& tweens) {
  tweens.Update(kTweenStep, kTweenStep);  // every tween starts: the steady state is what is measured
  for (auto _ : state) tweens.Update(kTweenStep, kTweenStep);
  state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
  state.counters["per_tween"] = benchmark::Counter(static_cast<double>(kTweens),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// The common case: hover bobs of local y, endless yoyo.
void BM_TweenFrame_LocalMoveYoyo(benchmark::State& state) {
  engine::Engine e;
  auto objects = MakeObjects(e, kTweens, false);
  for (int i = 0; i < kTweens; ++i)
    e.tweens().LocalMoveY(*objects[i], 0.3f, DurationOf(i)).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  RunFrames(state, e.tweens());
}
BENCHMARK(BM_TweenFrame_LocalMoveYoyo)->Unit(benchmark::kMicrosecond);

// World-space moves under a parent, relative spins and scales mixed.
void BM_TweenFrame_MixedTransforms(benchmark::State& state) {
  engine::Engine e;
  auto objects = MakeObjects(e, kTweens, true);
  for (int i = 0; i < kTweens; ++i) {
    engine::Transform& t = *objects[i];
    switch (i % 3) {
      case 0: e.tweens().Move(t, engine::Vec3{5.0f, 2.0f}, DurationOf(i)).SetLoops(-1, engine::LoopType::Yoyo); break;
      case 1:
        e.tweens()
            .LocalRotate(t, 360.0f, DurationOf(i), engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
        break;
      default: e.tweens().Scale(t, 1.1f, DurationOf(i)).SetLoops(-1, engine::LoopType::Yoyo); break;
    }
  }
  RunFrames(state, e.tweens());
}
BENCHMARK(BM_TweenFrame_MixedTransforms)->Unit(benchmark::kMicrosecond);

// Value tweens through getter and setter, each with an update callback (fades, counters).
void BM_TweenFrame_ValuesWithCallbacks(benchmark::State& state) {
  engine::Engine e;
  engine::Transform& owner = e.scenes().activeScene().CreateGameObject("owner").transform();
  std::vector<float> values(kTweens, 0.0f);
  long updates = 0;
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[i];
    e.tweens()
        .To(owner, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, DurationOf(i))
        .SetLoops(-1, engine::LoopType::Restart)
        .OnUpdate([&updates] { ++updates; });
  }
  RunFrames(state, e.tweens());
  benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_TweenFrame_ValuesWithCallbacks)->Unit(benchmark::kMicrosecond);

// Steady churn: every frame 100 short tweens finish and 100 new ones are made,
// so slots are recycled rather than allocated.
void BM_TweenFrame_Churn(benchmark::State& state) {
  engine::Engine e;
  auto objects = MakeObjects(e, kTweens, false);
  for (int i = 0; i < kTweens; ++i) e.tweens().LocalMoveX(*objects[i], 1.0f, 100.0f * kTweenStep);
  e.tweens().Update(kTweenStep, kTweenStep);
  int next = 0;
  for (auto _ : state) {
    for (int k = 0; k < 100; ++k, next = (next + 1) % kTweens) e.tweens().LocalMoveX(*objects[next], 1.0f, 100.0f * kTweenStep);
    e.tweens().Update(kTweenStep, kTweenStep);
  }
  state.counters["tweens"] = static_cast<double>(e.tweens().ActiveCount());
}
BENCHMARK(BM_TweenFrame_Churn)->Unit(benchmark::kMicrosecond);

}  // namespace
