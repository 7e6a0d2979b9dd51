/*
 * Sums the area of the touching colliders below the surface line and scales lift, linear drag and
 * angular drag by it. A body wholly above the line gets no force.
 */
#include "platform/physics/BuoyancyEffector2D.h"

#include <algorithm>
#include <cmath>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Mathf.h"
#include "platform/object/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Area of a collider below a horizontal line: exact for circles, by height for the rest.
float SubmergedArea(const Collider2D& collider, float surface) {
  const Bounds2D b = collider.bounds();
  const float height = b.size.y;
  // Depth runs from the collider's lowest point up to the surface, limited to its full height.
  const float depth = std::clamp(surface - b.min().y, 0.0f, height);
  if (depth <= 0.0f || height <= 0.0f) return 0.0f;
  if (dynamic_cast<const CircleCollider2D*>(&collider)) {
    const float r = height * 0.5f, h = r - depth;  // h: surface height above the centre
    // Circular segment area. With r = 1 and depth 1, h is 0 and the result is pi / 2, half the
    // disc. The clamps keep rounding from producing NaN.
    return r * r * std::acos(std::clamp(h / r, -1.0f, 1.0f)) - h * std::sqrt(std::max(r * r - h * h, 0.0f));
  }
  return collider.area() * depth / height;
}

}  // namespace

void BuoyancyEffector2D::Fields(data::FieldVisitor& f) {
  Effector2D::Fields(f);
  f("surfaceLevel", surfaceLevel_);
  f("density", density_);
  f("linearDrag", linearDrag_);
  f("angularDrag", angularDrag_);
}

float BuoyancyEffector2D::surfaceY() const { return transform().TransformPoint(Vec3(0.0f, surfaceLevel_)).y; }

void BuoyancyEffector2D::ApplyTo(Rigidbody2D& body, std::span<Collider2D* const> touching) {
  const float surface = surfaceY();
  float submerged = 0.0f;
  for (const Collider2D* c : touching) submerged += SubmergedArea(*c, surface);
  if (submerged <= 0.0f) return;
  // The minus sign turns gravity into lift.
  body.AddForce(gravity() * (-density_ * submerged));
  body.AddForce(body.velocity() * (-linearDrag_ * submerged));
  // Angular velocity is converted from degrees to radians before it becomes a torque.
  body.AddTorque(body.angularVelocity() * Mathf::Deg2Rad * (-angularDrag_ * submerged));
}

}  // namespace engine
