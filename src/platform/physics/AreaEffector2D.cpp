/*
 * Pushes a body with a constant force along an angle and, when drag is positive, adds a second
 * force against its velocity. The angle is stored in degrees and turned into a unit vector on each
 * application, so a rotating object turns its push with it unless the angle is global.
 */
#include "platform/physics/AreaEffector2D.h"

#include <cmath>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Mathf.h"
#include "platform/object/Transform.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

void AreaEffector2D::Fields(data::FieldVisitor& f) {
  Effector2D::Fields(f);
  f("forceAngle", forceAngle_);
  f("useGlobalAngle", useGlobalAngle_);
  f("forceMagnitude", forceMagnitude_);
  f("linearDrag", linearDrag_);
}

void AreaEffector2D::SetForceDirection(Vec2 direction) {
  // A zero vector has no direction, so the old angle stays.
  if (direction.SqrLength() <= 0.0f) return;
  forceAngle_ = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg;
}

Vec2 AreaEffector2D::forceDirection() const {
  const float degrees = useGlobalAngle_ ? forceAngle_ : forceAngle_ + transform().rotation();
  const float r = degrees * Mathf::Deg2Rad;
  return {std::cos(r), std::sin(r)};
}

void AreaEffector2D::ApplyTo(Rigidbody2D& body, std::span<Collider2D* const>) {
  body.AddForce(forceDirection() * forceMagnitude_);
  if (linearDrag_ > 0.0f) body.AddForce(body.velocity() * -linearDrag_);
}

}  // namespace engine
