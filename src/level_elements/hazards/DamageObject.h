#pragma once
#include "core/ObjectTrigger.h"
#include "level/CheckPoint.h"
#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"

// Base of the contact hazards: a hit pushes the ball, names the checkpoint it
// comes back at, and takes one hit point. A dead ball ignores the hit.
class DamageObject : public ObjectTrigger {
  TR_COMPONENT(DamageObject)

 public:
  engine::Ref<CheckPoint> checkPoint;
  engine::Vec2 addForce{};

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void DamageTarget(engine::Transform& target);
};
