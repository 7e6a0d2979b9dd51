// The balls' per-frame cost, and what they allocate. Goal: a ball's update
// (ground test, velocity, roll and dust) allocates no memory.
//   - BM_BallUpdateSteady: both balls' updates of a frame while they roll at
//     full speed over a floor; nothing starts or stops.
//   - BM_BallUpdateTurning: the same, turning every second after a short stop,
//     so spins start and stop and run dust is spawned.
//   - BM_BallFrame: a whole frame of that level (step, updates, sync, tweens).
// Counters: allocs_per_frame, the heap allocations made inside the updates;
// cast_allocs_per_frame, those of the same two ground casts made alone (the
// physics layer's share); own_allocs_per_frame, the difference. Steady: 0.
// Turning: only the dust copies allocate (a new object each); spins do not.
//
// Allocations are counted by the program's own allocator (AllocationCounter.h);
// only the code inside an AllocationCount is counted.
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"

#include "characters/CharacterController.h"
#include "platform/app/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// Exposes the per-frame update so the benchmark can time it apart from the rest of the frame.
class BenchMovement final : public CharacterMovement {
 public:
  using CharacterMovement::Update;
};

struct BallLevel {
  engine::Engine engine;
  engine::PhysicsWorld& world = engine::Physics(engine);
  BenchMovement* balls[2] = {};
  CharacterController* controllers[2] = {};
  bool turning = false;
  int frame = 0;

  explicit BallLevel(bool turns) : turning(turns) {
    engine::Scene& scene = engine.scenes().activeScene();
    engine::GameObject& floor = scene.CreateGameObject("Floor");
    floor.layer = engine::PhysicsLayers::kGround;
    floor.transform().SetPosition({0.0f, -0.5f});
    floor.AddComponent<engine::BoxCollider2D>().SetSize({4000.0f, 1.0f});
    engine::GameObject& dust = scene.CreateGameObject("Dust");
    dust.SetActive(false);
    for (int i = 0; i < 2; ++i) MakeBall(scene, i, dust);
    for (int i = 0; i < 120; ++i) Frame();  // warmed up: at full speed, tween records in place
  }

  void MakeBall(engine::Scene& scene, int i, engine::GameObject& dust) {
    scene.BeginConstruction();
    engine::GameObject& go = scene.CreateGameObject(i == 0 ? "Red" : "Blue");
    go.layer = 1;
    go.transform().SetPosition({static_cast<float>(i) * 20.0f, 0.5f});
    auto& body = go.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetFixedRotation(true);
    go.AddComponent<engine::CircleCollider2D>().SetMaterial({0.0f, 0.0f});
    engine::GameObject& icon = scene.CreateGameObject("Icon", &go.transform());
    BenchMovement& movement = go.AddComponent<BenchMovement>();
    movement.rigidbody2D = &body;
    movement.icon = &icon.transform();
    movement.moveLeftEffect = &dust;
    movement.moveRightEffect = &dust;
    auto& controller = go.AddComponent<CharacterController>();
    controller.movement = &movement;
    scene.EndConstruction();
    movement.SetEnabled(false);  // the benchmark calls its update itself
    balls[i] = &movement;
    controllers[i] = &controller;
  }

  void Frame() {
    BeforeUpdates();
    UpdateBalls();
    AfterUpdates();
  }
  // Steering as a player would, then the physics step.
  void BeforeUpdates() {
    ++frame;
    const bool right = !turning || (frame / 60) % 2 == 0;
    const bool held = !turning || frame % 60 < 50;
    for (CharacterController* c : controllers) {
      c->CancelAllMove();
      if (held) right ? c->MoveRight(true) : c->MoveLeft(true);
      WrapAround(c->transform());
    }
    world.FixedStep();
  }
  // A steady run never ends: near the floor's end the ball is carried back, velocity kept.
  static void WrapAround(engine::Transform& ball) {
    const engine::Vec3 at = ball.position();
    if (at.x > 1500.0f) ball.SetPosition({at.x - 3000.0f, at.y, at.z});
  }
  void UpdateBalls() {
    for (BenchMovement* ball : balls) ball->Update();
  }
  void AfterUpdates() {
    world.SyncTransforms();
    engine.tweens().Update(engine::Time::kFrameStep, engine::Time::kFrameStep);
    engine.scenes().activeScene().FlushDestroys();
  }
};

// Allocations inside the balls' updates, and inside the same two ground casts made alone.
struct AllocationTally {
  int64_t updates = 0, casts = 0, frames = 0;

  void Updates(BallLevel& level) {
    bench::AllocationCount count;
    level.UpdateBalls();
    updates += count.Stop();
    ++frames;
  }
  void Casts(BallLevel& level) {
    for (BenchMovement* ball : level.balls) {
      const engine::Bounds2D box = ball->GetComponent<engine::CircleCollider2D>()->bounds();
      bench::AllocationCount count;
      benchmark::DoNotOptimize(level.world.BoxCast(box.center, {box.size.x - 0.1f, box.size.y}, 0.0f,
                                                   {0.0f, -1.0f}, 0.1f, ball->groundAndPlatformLayers));
      casts += count.Stop();
    }
  }
  void Report(benchmark::State& state) const {
    const double n = frames ? static_cast<double>(frames) : 1.0;
    state.counters["allocs_per_frame"] = static_cast<double>(updates) / n;
    state.counters["cast_allocs_per_frame"] = static_cast<double>(casts) / n;
    state.counters["own_allocs_per_frame"] = static_cast<double>(updates - casts) / n;
  }
};

// Times the balls' updates only (manual time: pausing the timer costs more than
// the updates); the rest of the frame runs untimed around them.
void RunUpdates(benchmark::State& state, bool turning) {
  using Clock = std::chrono::steady_clock;
  BallLevel level(turning);
  AllocationTally tally;
  for (auto _ : state) {
    level.BeforeUpdates();
    const auto start = Clock::now();
    tally.Updates(level);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    tally.Casts(level);
    level.AfterUpdates();
  }
  tally.Report(state);
}

void BM_BallUpdateSteady(benchmark::State& state) { RunUpdates(state, false); }
BENCHMARK(BM_BallUpdateSteady)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BallUpdateTurning(benchmark::State& state) { RunUpdates(state, true); }
BENCHMARK(BM_BallUpdateTurning)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BallFrame(benchmark::State& state) {
  BallLevel level(true);
  for (auto _ : state) level.Frame();
}
BENCHMARK(BM_BallFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
