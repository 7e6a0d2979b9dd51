#pragma once
#include "platform/data/Event.h"
#include "platform/object/Component.h"

// Lit while a light beam reaches it at least every 0.5 s: raises OnLightReceive
// when it lights up and OnLightInactive 0.5 s (game time) after the last hit.
class LightReceiver final : public engine::Component {
  TR_COMPONENT(LightReceiver)

 public:
  static constexpr float kLitTime = 0.5f;

  engine::Event<> OnLightReceive;
  engine::Event<> OnLightInactive;
  bool isReceiveLight = false;

  // A beam hit the receiver this frame.
  void LightTrigger();
  void LightInActive();

  void Fields(engine::data::FieldVisitor& f) override;
};
