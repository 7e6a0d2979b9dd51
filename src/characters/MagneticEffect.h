#pragma once
#include "characters/CharacterMagnetic.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

// Sits on the magnet field object, where coins find it, and passes their
// flight reports to the ball's magnet.
class MagneticEffect final : public engine::Component {
  TR_COMPONENT(MagneticEffect)

 public:
  engine::Ref<CharacterMagnetic> magnet;

  void SetCollectCoin();
  void SetCollectComplete();

  void Fields(engine::data::FieldVisitor& f) override;
};
