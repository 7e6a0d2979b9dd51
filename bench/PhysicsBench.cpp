// Speed goals of the physics layer, on a level-sized world: 2 balls rolling over
// 300 static colliders, through 40 triggers, under 20 kinematic platforms that
// move by their transforms (as tweens move them).
//   - one fixed step with transform sync and contact dispatch: under 0.1 ms
//   - 100 ray casts: under 0.1 ms
//   - our step against Box2D's bare step of the same world: ratio at most 1.5
#include <benchmark/benchmark.h>
// The benchmark, not the game, builds the bare Box2D world it compares against.
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using engine::Vec2;

constexpr float kStep = 1.0f / 60.0f;

// The level, described once and built twice.
struct Level {
  struct Rect {
    Vec2 center, size;
  };
  std::vector<Rect> statics, triggers, platforms;
  std::vector<Vec2> balls;
  static constexpr float kBallRadius = 0.5f;

  Level() {
    for (int i = 0; i < 150; ++i) statics.push_back({{i + 0.5f, -0.5f}, {1.0f, 1.0f}});  // ground tiles
    for (int i = 0; i < 150; ++i) statics.push_back({{i + 0.5f, 6.0f + i % 3}, {2.0f, 0.5f}});  // ledges
    for (int i = 0; i < 40; ++i) triggers.push_back({{5.0f + i * 0.75f, 0.5f}, {0.5f, 0.5f}});  // coins
    for (int i = 0; i < 20; ++i) platforms.push_back({{10.0f + i * 6.0f, 3.0f}, {3.0f, 0.5f}});
    balls = {{10.0f, 0.5f}, {20.0f, 0.5f}};
  }
  // Where the scripted motion puts things at step n.
  static float BallSpeed(int n) { return (n / 180) % 2 == 0 ? 5.0f : -5.0f; }
  static Vec2 PlatformAt(const Rect& p, int i, int n) {
    return p.center + Vec2{1.5f * std::sin(static_cast<float>(n) * kStep + static_cast<float>(i)), 0.0f};
  }
};

// Counts what it hears, as level elements would react.
class Counter : public engine::Component, public engine::ContactListener {
  TR_COMPONENT(Counter)

 public:
  int reports = 0;
  void OnTriggerEnter2D(engine::Collider2D&) override { ++reports; }
  void OnTriggerStay2D(engine::Collider2D&) override { ++reports; }
  void OnTriggerExit2D(engine::Collider2D&) override { ++reports; }
  void OnCollisionEnter2D(const engine::Collision2D&) override { ++reports; }
  void OnCollisionExit2D(const engine::Collision2D&) override { ++reports; }
};

// Our world on a real engine.
struct OurLevel {
  engine::Engine engine;
  engine::PhysicsWorld& world = engine::Physics(engine);
  std::vector<engine::Rigidbody2D*> balls;
  std::vector<engine::Transform*> platforms;
  int n = 0;

  OurLevel() {
    const Level level;
    engine::Scene& scene = engine.scenes().activeScene();
    auto box = [&](const Level::Rect& r, bool trigger) -> engine::GameObject& {
      engine::GameObject& go = scene.CreateGameObject("box");
      go.transform().SetPosition(r.center);
      auto& collider = go.AddComponent<engine::BoxCollider2D>();
      collider.SetSize(r.size);
      collider.SetTrigger(trigger);
      return go;
    };
    for (const auto& r : level.statics) box(r, false);
    for (const auto& r : level.triggers) box(r, true).AddComponent<Counter>();
    for (const auto& r : level.platforms) {
      engine::GameObject& go = box(r, false);
      go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
      platforms.push_back(&go.transform());
    }
    for (Vec2 at : level.balls) {
      engine::GameObject& go = scene.CreateGameObject("ball");
      go.transform().SetPosition(at);
      balls.push_back(&go.AddComponent<engine::Rigidbody2D>());
      go.AddComponent<engine::CircleCollider2D>().SetRadius(Level::kBallRadius);
      go.AddComponent<Counter>();
    }
    for (int i = 0; i < 60; ++i) Step();  // settled, contacts in place
  }

  void Move() {
    static const Level level;
    ++n;
    for (size_t i = 0; i < platforms.size(); ++i)
      platforms[i]->SetPosition(Level::PlatformAt(level.platforms[i], static_cast<int>(i), n));
    for (engine::Rigidbody2D* b : balls) b->SetVelocity({Level::BallSpeed(n), b->velocity().y});
  }
  void Step() {
    Move();
    world.FixedStep();
  }
};

// The same world in Box2D alone: kinematic platforms driven by velocity to the same places.
struct BareLevel {
  b2World world{b2Vec2(0.0f, -9.81f)};
  std::vector<b2Body*> balls, platforms;
  int n = 0;

  BareLevel() {
    const Level level;
    auto box = [&](const Level::Rect& r, b2BodyType type, bool sensor) {
      b2BodyDef def;
      def.type = type;
      def.position.Set(r.center.x, r.center.y);
      b2Body* body = world.CreateBody(&def);
      b2PolygonShape shape;
      shape.SetAsBox(r.size.x * 0.5f, r.size.y * 0.5f);
      b2FixtureDef fixture;
      fixture.shape = &shape;
      fixture.isSensor = sensor;
      fixture.friction = 0.4f;
      body->CreateFixture(&fixture);
      return body;
    };
    for (const auto& r : level.statics) box(r, b2_staticBody, false);
    for (const auto& r : level.triggers) box(r, b2_staticBody, true);
    for (const auto& r : level.platforms) platforms.push_back(box(r, b2_kinematicBody, false));
    for (Vec2 at : level.balls) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(at.x, at.y);
      b2Body* body = world.CreateBody(&def);
      b2CircleShape shape;
      shape.m_radius = Level::kBallRadius;
      b2FixtureDef fixture;
      fixture.shape = &shape;
      fixture.density = 1.0f;
      fixture.friction = 0.4f;
      body->CreateFixture(&fixture);
      balls.push_back(body);
    }
    for (int i = 0; i < 60; ++i) Step();
  }

  void Step() {
    static const Level level;
    ++n;
    for (size_t i = 0; i < platforms.size(); ++i) {
      const Vec2 to = Level::PlatformAt(level.platforms[i], static_cast<int>(i), n);
      const b2Vec2 at = platforms[i]->GetPosition();
      platforms[i]->SetLinearVelocity(b2Vec2((to.x - at.x) / kStep, (to.y - at.y) / kStep));
    }
    for (b2Body* b : balls) b->SetLinearVelocity(b2Vec2(Level::BallSpeed(n), b->GetLinearVelocity().y));
    world.Step(kStep, 8, 3);
  }
};

void BM_PhysicsFixedStep(benchmark::State& state) {
  OurLevel level;
  for (auto _ : state) level.Step();
  state.counters["contacts"] = static_cast<double>(level.world.contactCount());
}
BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);

// What a frame at time scale 1 costs: the step and the sync after LateUpdate.
void BM_PhysicsFrame(benchmark::State& state) {
  OurLevel level;
  for (auto _ : state) {
    level.Step();
    level.world.SyncTransforms();
  }
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

void BM_Box2DBareStep(benchmark::State& state) {
  BareLevel level;
  for (auto _ : state) level.Step();
}
BENCHMARK(BM_Box2DBareStep)->Unit(benchmark::kMicrosecond);

// Both worlds stepped in turn, each timed: the ratio of our step to the bare one.
void BM_StepRatioToBareBox2D(benchmark::State& state) {
  OurLevel ours;
  BareLevel bare;
  using Clock = std::chrono::steady_clock;
  Clock::duration ourTime{}, bareTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ours.Step();
    const auto t1 = Clock::now();
    bare.Step();
    const auto t2 = Clock::now();
    ourTime += t1 - t0;
    bareTime += t2 - t1;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ours_us"] = std::chrono::duration<double, std::micro>(ourTime).count() / iterations;
  state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bareTime).count() / iterations;
  state.counters["ratio"] = std::chrono::duration<double>(ourTime) / std::chrono::duration<double>(bareTime);
}
BENCHMARK(BM_StepRatioToBareBox2D)->Unit(benchmark::kMicrosecond);

// Lasers and light beams: 100 rays across the level, half straight down, half sideways.
void BM_HundredRaycasts(benchmark::State& state) {
  OurLevel level;
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < 50; ++i) {
      hits += static_cast<bool>(level.world.Raycast({i * 3.0f + 0.25f, 12.0f}, {0.0f, -1.0f}, 20.0f));
      hits += static_cast<bool>(level.world.Raycast({i * 3.0f, 3.0f}, {1.0f, 0.05f}, 30.0f));
    }
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_HundredRaycasts)->Unit(benchmark::kMicrosecond);

// The balls' ground tests: a box cast per ball per frame.
void BM_GroundBoxCasts(benchmark::State& state) {
  OurLevel level;
  for (auto _ : state)
    for (engine::Rigidbody2D* ball : level.balls)
      benchmark::DoNotOptimize(level.world.BoxCast(ball->position(), {0.9f, 1.0f}, 0.0f, {0.0f, -1.0f}, 0.1f));
}
BENCHMARK(BM_GroundBoxCasts)->Unit(benchmark::kMicrosecond);

}  // namespace
