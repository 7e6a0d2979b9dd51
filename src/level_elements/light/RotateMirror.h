#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

// Turns a mirror by a handle: 90 degrees per unit of the mover's local x.
class RotateMirror final : public engine::Component {
  TR_COMPONENT(RotateMirror)

 public:
  engine::Ref<engine::Transform> mover;
  engine::Ref<engine::Transform> mirror;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Update() override;
};
