#pragma once
// Narrow stand-in: only what the balls call; the full class replaces it.
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class CharacterController;

// The ball's magnet field object, shown while the magnet power-up runs.
class CharacterMagnetic : public engine::Component {
  TR_COMPONENT(CharacterMagnetic)

 public:
  engine::Ref<engine::GameObject> magnetic;

  void Init(CharacterController& controller);
  void ActiveMagnetic(bool active);

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  engine::Ref<CharacterController> _controller;
};
