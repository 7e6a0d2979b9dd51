#pragma once
#include "platform/math/Vec2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// A solid contact as seen from one side. Valid for the duration of the report.
struct Collision2D {
  Collider2D& collider;     // the other object's collider
  Collider2D& ownCollider;  // the collider of the object receiving the report
  Vec2 point;               // first contact point (world); zero on exit
  Vec2 normal;              // unit, from ownCollider towards collider; zero on exit
  Vec2 relativeVelocity;    // the other's velocity minus ours, when the report was made

  // The other side's body: null when its collider is static.
  Rigidbody2D* rigidbody() const;
  // The other object of the contact: the body's object when the other collider
  // belongs to a Rigidbody2D, otherwise the collider's own object.
  GameObject& gameObject() const;
  Transform& transform() const;
};

}  // namespace engine
