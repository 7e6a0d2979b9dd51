#pragma once
#include "characters/CharacterMovement.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

// Keeps a decoration of the ball upright and facing the way the ball is steered.
class Follower final : public engine::Component {
  TR_COMPONENT(Follower)

 public:
  engine::Ref<CharacterMovement> target;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  // After the tweens, so the icon's spin of this frame is already undone.
  void LateUpdate() override;
};
