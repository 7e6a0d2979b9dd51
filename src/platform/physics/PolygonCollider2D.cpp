/*
 * Keeps a closed outline and hands it, shifted by the offset, to the shape builder.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/data/FieldVisitor.h"
#include "platform/physics/detail/ShapeBuilder.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> value) {
  // Order counts: the same outline started from another corner is a change.
  if (value == points_) return;
  points_ = std::move(value);
  GeometryChanged();
}

void PolygonCollider2D::Fields(data::FieldVisitor& f) {
  Collider2D::Fields(f);
  f("points", points_);
}

void PolygonCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
  // Shifting a copy keeps repeated builds from adding the offset twice.
  std::vector<Vec2> shifted(points_);
  for (Vec2& p : shifted) p += offset();
  builder.AddPolygon(shifted);
}

}  // namespace engine
