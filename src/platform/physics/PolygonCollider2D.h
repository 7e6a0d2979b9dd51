#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

// A closed outline of points in the object's local space (plus the offset), in
// either winding. A concave outline, or one of more than eight points, is split
// into triangles; an outline that crosses itself keeps the part that could be split.
class PolygonCollider2D final : public Collider2D {
  TR_COMPONENT(PolygonCollider2D)

 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> value);
  void Fields(data::FieldVisitor& f) override;

 protected:
  void BuildShapes(detail::ShapeBuilder& builder) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
