#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

// An open line through points in the object's local space (plus the offset),
// solid from both sides. Ground outlines and thin walls.
class EdgeCollider2D final : public Collider2D {
  TR_COMPONENT(EdgeCollider2D)

 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> value);
  void Fields(data::FieldVisitor& f) override;

 protected:
  void BuildShapes(detail::ShapeBuilder& builder) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
