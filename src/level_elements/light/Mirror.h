#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"

// Marks a collider that reflects light beams about its object's up axis.
class Mirror final : public engine::Component {
  TR_COMPONENT(Mirror)

 public:
  // d - 2 (d.n) n, with n the up axis in x and y.
  engine::Vec2 Reflex(engine::Vec2 inputDirection) const;
};
