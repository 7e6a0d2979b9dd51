#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A circle around the object's position plus the offset. Scaled by the larger of
// the object's x and y scale.
class CircleCollider2D final : public Collider2D {
  TR_COMPONENT(CircleCollider2D)

 public:
  float radius() const { return radius_; }
  void SetRadius(float value);
  void Fields(data::FieldVisitor& f) override;

 protected:
  void BuildShapes(detail::ShapeBuilder& builder) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
