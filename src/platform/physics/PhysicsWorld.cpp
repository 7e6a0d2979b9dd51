/*
 * Drives one engine's physics step and fronts the settings and queries of its Box2D world.
 * Simulate pushes moved transforms into bodies, lets effectors add forces, steps Box2D, writes
 * poses back and collects contacts; ReportContacts delivers them as a separate phase. The lists of
 * bodies, colliders and effectors live in the shared WorldState, where components add and remove
 * themselves. SyncTransforms uses the same sync with a step of zero, which also refreshes shapes.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "platform/app/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Effector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/detail/Box2DMath.h"
#include "platform/physics/detail/WorldQueries.h"
#include "platform/physics/detail/WorldState.h"

namespace engine {
namespace {

// Number of ancestors: 0 for a root, 2 for a grandchild. WriteBack sorts by it.
int Depth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

}  // namespace

PhysicsWorld& Physics(Engine& engine) {
  // Plain new because the constructor is private to this friend function and std::make_unique
  // could not reach it.
  if (!engine.physicsBackend()) engine.InstallPhysics(std::unique_ptr<PhysicsWorld>(new PhysicsWorld(engine)));
  return static_cast<PhysicsWorld&>(*engine.physicsBackend());
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), state_(std::make_unique<detail::WorldState>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const { return detail::FromB2(state_->world.GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 value) { state_->world.SetGravity(detail::ToB2(value)); }
bool PhysicsWorld::queriesHitTriggers() const { return state_->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool value) { state_->queriesHitTriggers = value; }

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
  if (!PhysicsLayers::IsValid(layerA) || !PhysicsLayers::IsValid(layerB)) return false;
  return (state_->collisionRows[static_cast<size_t>(layerA)] & (1u << layerB)) != 0;
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  if (!PhysicsLayers::IsValid(layerA) || !PhysicsLayers::IsValid(layerB)) return;
  // Both rows are written so the matrix stays symmetric: for layers 1 and 6, bit 6 of row 1 and
  // bit 1 of row 6 change together, and a lookup may use either order.
  auto set = [&](int row, int bit) {
    uint16_t& r = state_->collisionRows[static_cast<size_t>(row)];
    r = static_cast<uint16_t>(collide ? (r | (1u << bit)) : (r & ~(1u << bit)));
  };
  set(layerA, layerB);
  set(layerB, layerA);
  state_->RefilterAll();
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const {
  return detail::QueryRay(state_->world, detail::ToB2(origin), detail::ToB2(direction),
                          std::min(distance, kMaxCastDistance), {layerMask, state_->queriesHitTriggers});
}

RaycastHit2D PhysicsWorld::BoxCast(Vec2 origin, Vec2 size, float angleDegrees, Vec2 direction, float distance,
                                   int layerMask, const Collider2D* ignore) const {
  // An ignored collider that has no body excludes nothing, because own is then null.
  const b2Body* own = ignore ? ignore->body() : nullptr;
  return detail::QueryBox(state_->world, detail::ToB2(origin), detail::ToB2(size * 0.5f),
                          detail::ToRadians(angleDegrees), detail::ToB2(direction),
                          std::min(distance, kMaxCastDistance), {layerMask, state_->queriesHitTriggers, own});
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) const {
  return detail::QueryPoint(state_->world, detail::ToB2(point), {layerMask, state_->queriesHitTriggers});
}

void PhysicsWorld::SyncTransforms() { SyncBodies(0.0f); }

// A positive step is the time a kinematic body has to reach its transform, so it can be driven
// there by velocity. Zero means no step follows at once: such a body then waits, unless time is
// paused and it is teleported.
void PhysicsWorld::SyncBodies(float step) {
  detail::WorldState& s = *state_;
  const bool paused = engine_.time().timeScale() <= 0.0f;
  for (Rigidbody2D* body : s.bodies) body->SyncBeforeStep(step, paused);
  s.SyncStatics();
  // Shapes (scale, layer, pose on the body) once a frame, after LateUpdate: a full
  // pass over every collider costs more than the step can spare.
  if (step > 0.0f) return;
  for (Collider2D* collider : s.colliders) collider->SyncShape();
}

void PhysicsWorld::FixedStep() {
  Simulate();
  ReportContacts();
}

void PhysicsWorld::Simulate() {
  detail::WorldState& s = *state_;
  const float dt = engine_.time().fixedDeltaTime();
  SyncBodies(dt);
  // Comes after the sync, so forces act on bodies already placed where code moved them, and before
  // the observer, so a recording includes these forces.
  for (Effector2D* effector : s.effectors) effector->ApplyForces(s);
  if (s.observer) s.observer->BeforeStep(s.world, dt, detail::WorldState::kVelocityIterations,
                                         detail::WorldState::kPositionIterations);
  s.world.Step(dt, detail::WorldState::kVelocityIterations, detail::WorldState::kPositionIterations);
  if (s.observer) s.observer->AfterStep(s.world);
  // Also gives driven kinematic bodies their own velocity back, so it must follow every step.
  WriteBack();
  s.contacts.CollectAfterStep();
}

void PhysicsWorld::ReportContacts() { state_->contacts.Dispatch(); }

void PhysicsWorld::WriteBack() {
  // Parents first: a child's local pose is computed from its parent's final one.
  // An insertion sort: short, nearly always sorted already, and it allocates nothing.
  auto& order = state_->writeOrder;
  order.clear();
  for (Rigidbody2D* body : state_->bodies) {
    // Each new entry sinks past deeper ones: depths 0, 2, 1 become 0, 1, 2 with one swap. The
    // strict comparison leaves bodies of equal depth in list order.
    order.emplace_back(Depth(body->gameObject().transform()), body);
    for (size_t i = order.size() - 1; i > 0 && order[i - 1].first > order[i].first; --i)
      std::swap(order[i - 1], order[i]);
  }
  for (auto& [depth, body] : order) body->SyncAfterStep();
}

size_t PhysicsWorld::bodyCount() const { return static_cast<size_t>(state_->world.GetBodyCount()); }
size_t PhysicsWorld::contactCount() const { return state_->contacts.pairCount(); }
size_t PhysicsWorld::poseWriteCount() const { return state_->poseWrites; }

}  // namespace engine
