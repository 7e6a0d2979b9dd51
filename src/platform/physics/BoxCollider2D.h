#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on the object's position plus the offset.
class BoxCollider2D final : public Collider2D {
  TR_COMPONENT(BoxCollider2D)

 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 value);
  void Fields(data::FieldVisitor& f) override;

 protected:
  void BuildShapes(detail::ShapeBuilder& builder) const override;

 private:
  Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
