/*
 * Keeps a line of points and hands it, shifted by the offset, to the shape builder.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/data/FieldVisitor.h"
#include "platform/physics/detail/ShapeBuilder.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> value) {
  if (value == points_) return;
  points_ = std::move(value);
  GeometryChanged();
}

void EdgeCollider2D::Fields(data::FieldVisitor& f) {
  Collider2D::Fields(f);
  f("points", points_);
}

void EdgeCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
  // Shifts a copy, since points_ must stay without the offset for Fields and SetPoints.
  std::vector<Vec2> shifted(points_);
  for (Vec2& p : shifted) p += offset();
  builder.AddEdges(shifted);
}

}  // namespace engine
