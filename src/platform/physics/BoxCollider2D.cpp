/*
 * Supplies a four-corner polygon as the collider's shape and has it rebuilt when the size changes.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/data/FieldVisitor.h"
#include "platform/physics/detail/ShapeBuilder.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 value) {
  if (value == size_) return;
  size_ = value;
  GeometryChanged();
}

void BoxCollider2D::Fields(data::FieldVisitor& f) {
  Collider2D::Fields(f);
  f("size", size_);
}

void BoxCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
  const Vec2 o = offset(), h = size_ * 0.5f;
  // Counter-clockwise from the lower left; size (2, 1) without offset starts at (-1, -0.5).
  const Vec2 corners[] = {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
  builder.AddPolygon(corners);
}

}  // namespace engine
