/*
 * Records a Box2D world through the observer hook that PhysicsWorld::Simulate calls on both sides
 * of b2World::Step. Before a step the Recorder stores the world settings once, works out which
 * bodies appeared or vanished, then stores the motion of all present bodies under stable ids;
 * after it, the elapsed time is added up and the hook released once enough steps are held.
 * PhysicsCapture owns the Recorder and forwards its results, so the captured data lives as long as
 * the PhysicsCapture does.
 */
#include "platform/physics/PhysicsCapture.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/CapturedWorld.h"
#include "platform/physics/detail/WorldState.h"

namespace engine {
namespace {

// Box2D keeps a body's pending force and torque private. A member pointer
// named in an explicit instantiation is the standard's one way to read them.
template <class Tag, typename Tag::type Member>
struct Expose {
  // Defined inside the template, so instantiating Expose for a tag gives that tag's MemberOf its
  // body. Calls find it through the tag argument, and `body.*MemberOf(ForceTag{})` then reads the
  // private field.
  friend typename Tag::type MemberOf(Tag) { return Member; }
};
struct ForceTag {
  using type = b2Vec2 b2Body::*;
  friend type MemberOf(ForceTag);
};
struct TorqueTag {
  using type = float b2Body::*;
  friend type MemberOf(TorqueTag);
};
// Without these two instantiations the MemberOf functions declared in the tags would have no
// definition, and MotionOf would not link.
template struct Expose<ForceTag, &b2Body::m_force>;
template struct Expose<TorqueTag, &b2Body::m_torque>;

// Flattens a fixture's shape into a plain list of floats whose layout depends on shapeType. A
// reader has to take the values in the order they are pushed here, so a change of order must be
// made on both sides.
detail::CapturedFixture Capture(const b2Fixture& fixture) {
  detail::CapturedFixture f;
  f.shapeType = static_cast<int>(fixture.GetType());
  f.density = fixture.GetDensity();
  f.friction = fixture.GetFriction();
  f.restitution = fixture.GetRestitution();
  f.restitutionThreshold = fixture.GetRestitutionThreshold();
  f.sensor = fixture.IsSensor();
  const b2Filter& filter = fixture.GetFilterData();
  f.category = filter.categoryBits;
  f.mask = filter.maskBits;
  f.group = filter.groupIndex;
  std::vector<float>& p = f.shape;
  auto point = [&p](b2Vec2 v) {
    p.push_back(v.x);
    p.push_back(v.y);
  };
  const b2Shape* shape = fixture.GetShape();
  switch (shape->GetType()) {
    case b2Shape::e_circle: {
      const auto* c = static_cast<const b2CircleShape*>(shape);
      p.push_back(c->m_radius);
      point(c->m_p);
      break;
    }
    case b2Shape::e_polygon: {
      const auto* poly = static_cast<const b2PolygonShape*>(shape);
      // The count leads so a reader knows how many points follow: a triangle gives 1 + 3 * 2 = 7
      // floats.
      p.push_back(static_cast<float>(poly->m_count));
      for (int i = 0; i < poly->m_count; ++i) point(poly->m_vertices[i]);
      break;
    }
    case b2Shape::e_edge: {
      const auto* e = static_cast<const b2EdgeShape*>(shape);
      // The outer two are the neighbouring vertices Box2D uses for smooth collision, the inner two
      // the edge's ends. With the one-sided flag an edge is always nine floats.
      for (b2Vec2 v : {e->m_vertex0, e->m_vertex1, e->m_vertex2, e->m_vertex3}) point(v);
      p.push_back(e->m_oneSided ? 1.0f : 0.0f);
      break;
    }
    case b2Shape::e_chain: {
      const auto* c = static_cast<const b2ChainShape*>(shape);
      p.push_back(static_cast<float>(c->m_count));
      for (int i = 0; i < c->m_count; ++i) point(c->m_vertices[i]);
      // The neighbours beyond both ends come after the points, so a chain of three points gives 1
      // + 6 + 4 = 11 floats.
      point(c->m_prevVertex);
      point(c->m_nextVertex);
      break;
    }
    default:
      break;
  }
  return f;
}

// Takes the full description of a body when it first gets its id; later steps store just its
// motion. Fixtures are kept in Box2D's list order, newest first.
detail::CapturedBody Capture(const b2Body& body, int id) {
  detail::CapturedBody b;
  b.id = id;
  b.type = static_cast<int>(body.GetType());
  b.x = body.GetPosition().x;
  b.y = body.GetPosition().y;
  b.angle = body.GetAngle();
  b.vx = body.GetLinearVelocity().x;
  b.vy = body.GetLinearVelocity().y;
  b.w = body.GetAngularVelocity();
  b.linearDamping = body.GetLinearDamping();
  b.angularDamping = body.GetAngularDamping();
  b.gravityScale = body.GetGravityScale();
  b.bullet = body.IsBullet();
  b.fixedRotation = body.IsFixedRotation();
  b.sleepingAllowed = body.IsSleepingAllowed();
  b.awake = body.IsAwake();
  b.enabled = body.IsEnabled();
  b2MassData mass;
  // Mass is read from the body, not worked out from the fixture densities, because Rigidbody2D
  // replaces the computed mass with its own. The inertia is about the body's origin, the form
  // SetMassData takes back.
  body.GetMassData(&mass);
  b.mass = mass.mass;
  b.centerX = mass.center.x;
  b.centerY = mass.center.y;
  b.inertia = mass.I;
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) b.fixtures.push_back(Capture(*f));
  return b;
}

detail::CapturedMotion MotionOf(const b2Body& body, int id) {
  detail::CapturedMotion m;
  m.id = id;
  m.isStatic = body.GetType() == b2_staticBody;
  m.x = body.GetPosition().x;
  m.y = body.GetPosition().y;
  m.angle = body.GetAngle();
  m.enabled = body.IsEnabled();
  m.awake = body.IsAwake();
  // Static bodies have no velocity and take no forces, so those fields keep their defaults.
  if (m.isStatic) return m;
  m.vx = body.GetLinearVelocity().x;
  m.vy = body.GetLinearVelocity().y;
  m.w = body.GetAngularVelocity();
  // Must be read before the step: forces pile up on the body until b2World::Step has used them
  // and, by default, clears them.
  const b2Vec2 force = body.*MemberOf(ForceTag{});
  m.fx = force.x;
  m.fy = force.y;
  m.torque = body.*MemberOf(TorqueTag{});
  return m;
}

// Fixture addresses in list order; Track compares two such lists to notice fixtures added, removed
// or replaced.
std::vector<const b2Fixture*> FixturesOf(const b2Body& body) {
  std::vector<const b2Fixture*> out;
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) out.push_back(f);
  return out;
}

}  // namespace

class PhysicsCapture::Recorder final : public detail::StepObserver {
 public:
  Recorder(detail::WorldState& state, int steps) : state_(&state), steps_(steps) {
    // With zero or fewer steps the recorder never hooks in, and complete() is true from the start.
    if (steps_ > 0) state.observer = this;
  }
  ~Recorder() override { Detach(); }

  void BeforeStep(const b2World& world, float dt, int velocityIterations, int positionIterations) override {
    // Settings are taken at the first recorded step and stand for the whole capture, including dt.
    if (captured_.steps.empty()) {
      captured_.gravityX = world.GetGravity().x;
      captured_.gravityY = world.GetGravity().y;
      captured_.dt = dt;
      captured_.allowSleeping = world.GetAllowSleeping();
      captured_.warmStarting = world.GetWarmStarting();
      captured_.continuous = world.GetContinuousPhysics();
      captured_.subStepping = world.GetSubStepping();
      captured_.velocityIterations = velocityIterations;
      captured_.positionIterations = positionIterations;
    }
    detail::CapturedStep& step = captured_.steps.emplace_back();
    // Has to come before the motion loop: known_[b] would otherwise create an entry with id 0 for
    // a new body.
    Track(world, step);
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) step.motion.push_back(MotionOf(*b, known_[b].id));
    step.contacts = world.GetContactCount();
    // Started last, so the copying above is not counted as step time.
    start_ = Clock::now();
  }

  void AfterStep(const b2World&) override {
    inStep_ += Clock::now() - start_;
    // Releasing the hook here is fine for the caller, which does not use the observer again in
    // that step.
    if (static_cast<int>(captured_.steps.size()) >= steps_) Detach();
  }

  bool complete() const { return static_cast<int>(captured_.steps.size()) >= steps_; }
  double seconds() const { return std::chrono::duration<double>(inStep_).count(); }
  const detail::CapturedWorld& captured() const { return captured_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Known {
    int id = 0;
    std::vector<const b2Fixture*> fixtures;
  };

  // Bodies are told apart by address; one whose fixtures changed is rebuilt
  // under a new id. Box2D lists the newest body first: the rebuilt world gets
  // them oldest first, so its list has the same order.
  void Track(const b2World& world, detail::CapturedStep& step) {
    std::unordered_set<const b2Body*> alive;
    std::vector<const b2Body*> newestFirst;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
      alive.insert(b);
      newestFirst.push_back(b);
    }
    for (auto it = known_.begin(); it != known_.end();) {
      // The order of the tests matters: a body no longer in the world's list may be freed, so its
      // fixtures are read only after the address is found alive.
      if (alive.count(it->first) && it->second.fixtures == FixturesOf(*it->first)) {
        ++it;
        continue;
      }
      // A body with changed fixtures is dropped here too, and the loop below then meets it as
      // unknown. If body 3 of ids 0 to 4 gains a fixture, gone gets 3 and made gets the same body
      // as 5.
      step.gone.push_back(it->second.id);
      it = known_.erase(it);
    }
    std::sort(step.gone.begin(), step.gone.end());  // the map's order is not the same run to run
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
      const b2Body* b = *it;
      if (known_.count(b)) continue;
      const int id = nextId_++;
      known_[b] = Known{id, FixturesOf(*b)};
      step.made.push_back(Capture(*b, id));
    }
  }

  void Detach() {
    // Clears the hook only if it still points here, so another observer installed since then stays
    // in place. Dropping state_ makes a second call, such as the destructor's, do nothing.
    if (state_ && state_->observer == this) state_->observer = nullptr;
    state_ = nullptr;
  }

  detail::WorldState* state_;
  int steps_;
  detail::CapturedWorld captured_;
  std::unordered_map<const b2Body*, Known> known_;
  // Ids only count up and are not reused, so an id in gone cannot be confused with a later body.
  int nextId_ = 0;
  Clock::time_point start_;
  Clock::duration inStep_{};
};

PhysicsCapture::PhysicsCapture(PhysicsWorld& world, int steps)
    : recorder_(std::make_unique<Recorder>(world.state(), steps)) {}

PhysicsCapture::~PhysicsCapture() = default;

bool PhysicsCapture::complete() const { return recorder_->complete(); }
int PhysicsCapture::recordedSteps() const { return static_cast<int>(recorder_->captured().steps.size()); }
double PhysicsCapture::gameStepSeconds() const { return recorder_->seconds(); }
const detail::CapturedWorld& PhysicsCapture::captured() const { return recorder_->captured(); }

}  // namespace engine
