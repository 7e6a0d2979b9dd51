// The beams' per-frame tracing: 6 turning lasers and a light bounced by 4
// mirrors into a receiver, against the same world without the beams.
// Goal: tracing under 0.05 ms a frame. Counters: tracing_us (the difference),
// light_points (5 segments expected: the beam really reaches the receiver).
#include <benchmark/benchmark.h>

#include <chrono>

#include "level_elements/light/Laser.h"
#include "level_elements/light/Light.h"
#include "level_elements/light/LightReceiver.h"
#include "level_elements/light/LightSource.h"
#include "level_elements/light/Mirror.h"
#include "platform/app/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"

namespace {

using engine::Vec2;

constexpr int kLasers = 6;
constexpr float kAimRight = -90.0f;  // turns an object's up axis onto +x

// Builds the same boxes whether or not beams are wanted, so two instances differ only in the beam
// components and their objects. The pointers are borrowed from objects in this engine's scene and
// must not outlive it.
struct BeamWorld {
  engine::Engine engine;
  Light* light = nullptr;
  std::vector<engine::Transform*> lasers;

  explicit BeamWorld(bool withBeams) {
    engine::Physics(engine);
    Box({0.0f, -1.0f}, {80.0f, 1.0f}, 6);   // floor
    Box({-30.0f, 10.0f}, {1.0f, 24.0f}, 6);  // walls the lasers sweep over
    Box({30.0f, 10.0f}, {1.0f, 24.0f}, 6);
    // Each mirror, tilted 45 degrees, swaps the beam's x and y directions. From (0, 5) heading +x,
    // the light turns up at (5, 5), right at (5, 10), up at (10, 10) and right at (10, 15),
    // reaching the receiver at (16, 15). Moving one mirror breaks the rest of the path.
    const Vec2 mirrors[] = {{5.0f, 5.0f}, {5.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, 15.0f}};
    for (Vec2 at : mirrors) {
      engine::GameObject& go = Box(at, {2.0f, 0.1f}, 9);
      go.transform().SetRotation(45.0f);
      if (withBeams) go.AddComponent<Mirror>();
    }
    engine::GameObject& receiver = Box({16.0f, 15.0f}, {1.0f, 1.0f}, 0);
    // The bare world stops here with its colliders complete, leaving light null and lasers empty.
    if (!withBeams) return;
    receiver.AddComponent<LightReceiver>();
    for (int i = 0; i < kLasers; ++i) lasers.push_back(&MakeLaser({-25.0f + 3.0f * i, 3.0f}));
    light = &MakeLight({0.0f, 5.0f});
  }

  engine::Scene& scene() { return engine.scenes().activeScene(); }
  engine::GameObject& Box(Vec2 at, Vec2 size, int layer) {
    engine::GameObject& go = scene().CreateGameObject("Box");
    go.layer = layer;
    go.transform().SetPosition(at);
    go.AddComponent<engine::BoxCollider2D>().SetSize(size);
    return go;
  }
  engine::GameObject& Placed(Vec2 at, float degrees) {
    engine::GameObject& go = scene().CreateGameObject("Beam");
    go.transform().SetPosition(at);
    go.transform().SetRotation(degrees);
    return go;
  }
  engine::Transform& MakeLaser(Vec2 at) {
    scene().BeginConstruction();
    engine::GameObject& go = Placed(at, 0.0f);
    Laser& laser = go.AddComponent<Laser>();
    laser.laserLine = &go.AddComponent<engine::LineRenderer>();
    laser.startPoint = &go.transform();
    // The end point is a separate object, not a child, so turning the laser does not carry it
    // along.
    laser.end = &Placed({}, 0.0f).transform();
    scene().EndConstruction();
    return go.transform();
  }
  Light& MakeLight(Vec2 at) {
    scene().BeginConstruction();
    engine::GameObject& go = Placed(at, kAimRight);
    Light& beam = go.AddComponent<Light>();
    beam.laserLine = &go.AddComponent<engine::LineRenderer>();
    beam.startPoint = &go.transform();
    beam.endPoint = &Placed({}, 0.0f).transform();
    beam.delta = 0.01f;
    LightSource& source = go.AddComponent<LightSource>();
    source.light = &beam;
    source.activeLight = true;
    scene().EndConstruction();
    return beam;
  }
  // One frame, the lasers turning as a ring turns them.
  void Frame(int n) {
    // Two degrees a frame: n = 359 gives 718 and n = 360 gives 0, the same heading as 720, so the
    // sweep has no jump. With no lasers, only the engine step remains.
    for (engine::Transform* laser : lasers) laser->SetRotation(static_cast<float>(n % 360) * 2.0f);
    engine.Step();
  }
};

// Mean wall time of a whole frame; frames must be above zero. Counting restarts at 0, so the
// lasers return to their first angle.
double MicrosecondsPerFrame(BeamWorld& world, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < frames; ++n) world.Frame(n);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_BeamTracing(benchmark::State& state) {
  BeamWorld beams(true);
  BeamWorld bare(false);
  beams.engine.StepFrames(2);
  bare.engine.StepFrames(2);
  int n = 0;
  // The reported time per iteration is the full frame with beams; tracing alone is worked out
  // below.
  for (auto _ : state) beams.Frame(n++);
  const double with = MicrosecondsPerFrame(beams, 600);
  const double without = MicrosecondsPerFrame(bare, 600);
  // Subtracting cancels the cost both worlds share. Means of 130 and 90 would give 40 us, inside
  // the goal of 50. Timing noise can push a small difference below zero.
  state.counters["tracing_us"] = with - without;
  state.counters["light_points"] = static_cast<double>(beams.light->points().size());
}
BENCHMARK(BM_BeamTracing)->Unit(benchmark::kMicrosecond);

}  // namespace
