#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"
#include "platform/physics/Collider2D.h"

namespace engine {

// The result of a ray or box cast. Reads as false when nothing was hit.
struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vec2 point;       // where the cast touched the collider (world)
  Vec2 normal;      // surface normal at the point, facing the cast
  Vec2 centroid;    // ray: the point; box cast: the box centre at the hit
  float distance = 0.0f;  // along the cast direction; 0 when it started inside
  float fraction = 0.0f;  // distance / cast distance

  explicit operator bool() const { return static_cast<bool>(collider); }
  GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
  Transform* transform() const { return collider ? &collider->transform() : nullptr; }
  Rigidbody2D* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

}  // namespace engine
