/*
 * Rebuilds a captured physics world in Box2D and replays, step by step, the outside changes
 * recorded for it. The constructor sets up an empty world with the captured settings; Prepare then
 * creates, destroys and corrects bodies through a map from captured id to Box2D body, and Step
 * advances the simulation. Each step's lists build on the bodies left by earlier ones, so the
 * calls must run Prepare(0), Step(), Prepare(1), Step() and so on, without skipping or repeating a
 * step.
 */
#include "platform/physics/BareWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/PhysicsCapture.h"
#include "platform/physics/detail/CapturedWorld.h"

namespace engine {
namespace {

constexpr float kDriftLimit = 1e-3f;  // units, and radians for the angle

// Here i counts floats, not vertices: it is the index of the x value, with y right after it.
b2Vec2 VertexAt(const std::vector<float>& p, size_t i) { return {p[i], p[i + 1]}; }

// The first float is the vertex count and the x, y pairs follow, so vertex 2 is read from floats 5
// and 6.
std::vector<b2Vec2> Points(const std::vector<float>& p) {
  std::vector<b2Vec2> out(static_cast<size_t>(p[0]));
  for (size_t i = 0; i < out.size(); ++i) out[i] = VertexAt(p, 1 + 2 * i);
  return out;
}

void AddFixture(b2Body& body, const detail::CapturedFixture& f) {
  b2FixtureDef def;
  def.density = f.density;
  def.friction = f.friction;
  def.restitution = f.restitution;
  def.restitutionThreshold = f.restitutionThreshold;
  def.isSensor = f.sensor;
  def.filter.categoryBits = f.category;
  def.filter.maskBits = f.mask;
  def.filter.groupIndex = f.group;
  const std::vector<float>& p = f.shape;
  // All four shapes live outside the switch because def.shape points at one of them until
  // CreateFixture, which clones the shape, has run.
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2EdgeShape edge;
  b2ChainShape chain;
  switch (f.shapeType) {
    case b2Shape::e_circle:
      circle.m_radius = p[0];
      circle.m_p = VertexAt(p, 1);
      def.shape = &circle;
      break;
    case b2Shape::e_polygon: {
      const std::vector<b2Vec2> v = Points(p);
      polygon.Set(v.data(), static_cast<int32>(v.size()));
      def.shape = &polygon;
      break;
    }
    case b2Shape::e_edge:
      // Floats 2 to 5 are the edge itself, 0 to 1 and 6 to 7 its neighbour vertices, which matter
      // only to a one-sided edge; float 8 is the flag that selects it.
      if (p[8] != 0.0f)
        edge.SetOneSided(VertexAt(p, 0), VertexAt(p, 2), VertexAt(p, 4), VertexAt(p, 6));
      else
        edge.SetTwoSided(VertexAt(p, 2), VertexAt(p, 4));
      def.shape = &edge;
      break;
    case b2Shape::e_chain: {
      const std::vector<b2Vec2> v = Points(p);
      // Index of the first float after the vertices: with 3 vertices it is 7, so the previous
      // ghost vertex is at 7 and the next at 9.
      const size_t rest = 1 + 2 * v.size();
      chain.CreateChain(v.data(), static_cast<int32>(v.size()), VertexAt(p, rest), VertexAt(p, rest + 2));
      def.shape = &chain;
      break;
    }
    default:
      return;
  }
  body.CreateFixture(&def);
}

b2Body* Create(b2World& world, const detail::CapturedBody& r) {
  b2BodyDef def;
  def.type = static_cast<b2BodyType>(r.type);
  def.position.Set(r.x, r.y);
  def.angle = r.angle;
  def.linearVelocity.Set(r.vx, r.vy);
  def.angularVelocity = r.w;
  def.linearDamping = r.linearDamping;
  def.angularDamping = r.angularDamping;
  def.gravityScale = r.gravityScale;
  def.bullet = r.bullet;
  def.fixedRotation = r.fixedRotation;
  def.allowSleep = r.sleepingAllowed;
  def.awake = r.awake;
  def.enabled = r.enabled;
  b2Body* body = world.CreateBody(&def);
  for (const detail::CapturedFixture& f : r.fixtures) AddFixture(*body, f);
  if (r.type == b2_dynamicBody) {
    // The game may set a mass of its own instead of the fixtures' density.
    b2MassData mass;
    body->GetMassData(&mass);
    // The tolerance is relative above a mass of 1 and absolute below it: a mass of 50 may differ
    // by 0.0005. This has to follow the fixtures, since adding one with density makes Box2D
    // recompute the mass and would discard the override.
    if (std::fabs(mass.mass - r.mass) > 1e-5f * std::max(1.0f, r.mass)) {
      mass.mass = r.mass;
      mass.center.Set(r.centerX, r.centerY);
      mass.I = r.inertia;
      body->SetMassData(&mass);
    }
  }
  return body;
}

}  // namespace

struct BareWorld::State {
  explicit State(const detail::CapturedWorld& c) : captured(c), world(b2Vec2(c.gravityX, c.gravityY)) {
    world.SetAllowSleeping(c.allowSleeping);
    world.SetWarmStarting(c.warmStarting);
    world.SetContinuousPhysics(c.continuous);
    world.SetSubStepping(c.subStepping);
  }
  const detail::CapturedWorld& captured;
  b2World world;
  std::unordered_map<int, b2Body*> bodies;  // non-owning handles, owned by the world
};

BareWorld::BareWorld(const PhysicsCapture& capture) : state_(std::make_unique<State>(capture.captured())) {}

BareWorld::~BareWorld() = default;

int BareWorld::steps() const { return static_cast<int>(state_->captured.steps.size()); }
int BareWorld::bodyCount() const { return state_->world.GetBodyCount(); }
int BareWorld::contactCount() const { return state_->world.GetContactCount(); }

void BareWorld::Prepare(int step) {
  if (step < 0 || step >= steps()) return;
  const detail::CapturedStep& s = state_->captured.steps[static_cast<size_t>(step)];
  auto& bodies = state_->bodies;
  // Removals run before creations, so an id in both lists ends up with the new body instead of
  // losing it.
  for (int id : s.gone) {
    if (auto it = bodies.find(id); it != bodies.end()) {
      state_->world.DestroyBody(it->second);
      bodies.erase(it);
    }
  }
  for (const detail::CapturedBody& b : s.made) bodies[b.id] = Create(state_->world, b);
  for (const detail::CapturedMotion& m : s.motion) {
    auto it = bodies.find(m.id);
    if (it == bodies.end()) continue;
    b2Body& b = *it->second;
    if (b.IsEnabled() != m.enabled) b.SetEnabled(m.enabled);
    // Measured before the correction below, and on position only; a wrong angle can cause a
    // teleport without showing in maxDrift_. A drift of 0.0005 is left alone, one of 0.002 is put
    // back.
    const float drift = std::hypot(b.GetPosition().x - m.x, b.GetPosition().y - m.y);
    if (!m.isStatic) maxDrift_ = std::max(maxDrift_, drift);
    if (drift > kDriftLimit || std::fabs(b.GetAngle() - m.angle) > kDriftLimit) {
      b.SetTransform({m.x, m.y}, m.angle);
      ++teleports_;
    }
    if (m.isStatic) continue;
    // A sleeping body skips the velocities and forces below, because setting a nonzero velocity
    // would wake it again.
    if (!m.awake) {
      if (b.IsAwake()) b.SetAwake(false);
      continue;
    }
    if (!b.IsAwake()) b.SetAwake(true);
    b.SetLinearVelocity({m.vx, m.vy});
    b.SetAngularVelocity(m.w);
    // Box2D sums forces until a step clears them, so preparing the same step twice would push the
    // body twice.
    if (m.fx != 0.0f || m.fy != 0.0f) b.ApplyForceToCenter({m.fx, m.fy}, true);
    if (m.torque != 0.0f) b.ApplyTorque(m.torque, true);
  }
}

void BareWorld::Step() {
  const detail::CapturedWorld& c = state_->captured;
  state_->world.Step(c.dt, c.velocityIterations, c.positionIterations);
}

}  // namespace engine
