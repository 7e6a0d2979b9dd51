/*
 * Keeps the Box2D side in step with the engine: it turns collision layers into fixture filters,
 * creates bodies, and moves static bodies after their transforms. The collision rows feed every
 * filter built here, so a change to them reaches existing fixtures only through RefilterAll.
 */
#include "platform/physics/detail/WorldState.h"

#include <cmath>

#include "platform/physics/Collider2D.h"
#include "platform/physics/detail/Box2DMath.h"

namespace engine::detail {

WorldState::WorldState() : world(b2Vec2(0.0f, kDefaultGravity)) {
  collisionRows.fill(0xFFFF);
  world.SetContactListener(&contacts);
}

b2Filter WorldState::FilterFor(int layer) const {
  const int l = PhysicsLayers::Clamp(layer);
  b2Filter filter;
  // Layer 3 gives category 0x0008, and row 3 becomes its mask.
  filter.categoryBits = static_cast<uint16>(1u << l);
  filter.maskBits = collisionRows[static_cast<size_t>(l)];
  return filter;
}

void WorldState::RefilterAll() {
  for (Collider2D* c : colliders) {
    const b2Filter filter = FilterFor(c->builtKey_.layer);
    for (b2Fixture* f : c->fixtures_) f->SetFilterData(filter);
  }
}

b2Body* WorldState::CreateBody(b2BodyType type, Vec2 position, float degrees, Rigidbody2D* owner) {
  b2BodyDef def;
  def.type = type;
  // Box2D asserts on a non-finite pose; a transform gone infinite (scales
  // multiplied past float range) starts its body at the origin instead.
  const bool finite = std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(degrees);
  def.position = finite ? ToB2(position) : b2Vec2(0.0f, 0.0f);
  def.angle = finite ? ToRadians(degrees) : 0.0f;
  def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
  return world.CreateBody(&def);
}

void WorldState::SyncStatics() {
  for (StaticBody& s : statics) {
    const uint64_t stamp = s.transform->chainStamp();
    if (stamp == s.stamp) continue;
    // Stored before the poses are compared, so a stamp that changed without moving the pose is
    // looked into once, not on every sync.
    s.stamp = stamp;
    const Pose now = ReadPose(*s.transform);
    if (now == s.synced) continue;
    Teleport(*s.body, now);
    ++poseWrites;
    s.synced = now;
  }
}

}  // namespace engine::detail
