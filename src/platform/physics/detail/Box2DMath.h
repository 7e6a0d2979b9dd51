#pragma once
// Private to the physics layer: conversions between our types and Box2D's.
#include <box2d/box2d.h>

#include "platform/math/Mathf.h"
#include "platform/math/Vec2.h"
#include "platform/object/Transform.h"

namespace engine {
class Collider2D;
}

namespace engine::detail {

// The collider a fixture was made for. Box2D 2.4 reads user data only through
// non-const accessors.
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline float ToRadians(float degrees) { return degrees * Mathf::Deg2Rad; }
inline float ToDegrees(float radians) { return radians * Mathf::Rad2Deg; }

// A world pose as the transform has it: position and z rotation in degrees.
struct Pose {
  Vec2 position;
  float rotation = 0.0f;
  bool operator==(const Pose&) const = default;
};

// Root transforms (most static level geometry) skip the walk up the hierarchy.
inline Pose ReadPose(const Transform& t) {
  if (!t.parent()) return {t.localPosition().xy(), t.localRotation()};
  return {t.position().xy(), t.rotation()};
}

inline Vec3 WorldScale(const Transform& t) { return t.parent() ? t.lossyScale() : t.localScale(); }

inline Pose BodyPose(const b2Body& body) { return {FromB2(body.GetPosition()), ToDegrees(body.GetAngle())}; }

// Writes a body's pose to its transform (keeping z) and returns the pose as the
// transform reads it back, which is what the next sync compares against.
inline Pose WritePose(Transform& t, const b2Body& body) {
  const Pose pose = BodyPose(body);
  t.SetPosition(Vec3(pose.position.x, pose.position.y, t.position().z));
  t.SetRotation(pose.rotation);
  return ReadPose(t);
}

// Moves a body at once and wakes whatever touches it, so nothing is left resting on air.
inline void Teleport(b2Body& body, const Pose& pose) {
  body.SetTransform(ToB2(pose.position), ToRadians(pose.rotation));
  if (body.GetType() == b2_dynamicBody) body.SetAwake(true);
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

}  // namespace engine::detail
