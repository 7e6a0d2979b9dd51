/*
 * Supplies a single circle at the offset as the collider's shape, and has it rebuilt when the
 * radius changes; setting an equal radius does nothing.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/data/FieldVisitor.h"
#include "platform/physics/detail/ShapeBuilder.h"

namespace engine {

void CircleCollider2D::SetRadius(float value) {
  if (value == radius_) return;
  radius_ = value;
  GeometryChanged();
}

void CircleCollider2D::Fields(data::FieldVisitor& f) {
  Collider2D::Fields(f);
  f("radius", radius_);
}

void CircleCollider2D::BuildShapes(detail::ShapeBuilder& builder) const { builder.AddCircle(offset(), radius_); }

}  // namespace engine
