// Per-frame cost of the task scheduler with 10,000 suspended tasks, each owned by
// an object of its own as in a level full of elements. Goal: under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "platform/app/Engine.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskWait.h"

namespace {

constexpr int kTasks = 10000;

class BenchWaiter final : public engine::Component {
  TR_COMPONENT(BenchWaiter)

 public:
  engine::Task Every(double seconds) {
    for (;;) co_await engine::WaitSeconds(seconds);
  }
  engine::Task EveryFrame() {
    for (;;) co_await engine::NextFrame();
  }
  engine::Task Until(const bool* flag) {
    co_await engine::WaitUntil([flag] { return *flag; });
  }
};

enum class Load { Idle, Staggered, Condition, EveryFrame };

void Start(BenchWaiter& waiter, Load load, int i, const bool* flag) {
  switch (load) {
    case Load::Idle:  // long waits: nothing is due, the frame pays only for what exists
      waiter.Every(1000.0);
      break;
    case Load::Staggered:  // 0.2 to 1.0 s, so a few hundred resume and wait again every frame
      waiter.Every(0.2 + 0.01 * (i % 81));
      break;
    case Load::Condition:  // every condition tested every frame
      waiter.Until(flag);
      break;
    case Load::EveryFrame:  // worst case: every task resumes every frame
      waiter.EveryFrame();
      break;
  }
}

void BM_TaskSchedulerFrame(benchmark::State& state, Load load) {
  auto engine = std::make_unique<engine::Engine>();
  engine::Scene& scene = engine->scenes().activeScene();
  const bool flag = false;
  for (int i = 0; i < kTasks; ++i) Start(scene.CreateGameObject("w").AddComponent<BenchWaiter>(), load, i, &flag);
  engine::Time& time = engine->time();
  for (auto _ : state) {
    time.BeginFrame();
    engine->tasks().Update(time);
  }
  state.counters["waiting"] = static_cast<double>(engine->tasks().waitingCount());
}

BENCHMARK_CAPTURE(BM_TaskSchedulerFrame, Idle, Load::Idle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TaskSchedulerFrame, Staggered, Load::Staggered)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TaskSchedulerFrame, Condition, Load::Condition)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TaskSchedulerFrame, EveryFrame, Load::EveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
