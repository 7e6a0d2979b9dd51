#pragma once
#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class CharacterController;

// The ball's magnet field object, shown while the magnet power-up runs, and
// the effect shown while coins fly to the ball.
class CharacterMagnetic final : public engine::Component {
  TR_COMPONENT(CharacterMagnetic)

 public:
  engine::Ref<engine::GameObject> magnetic;
  engine::Ref<engine::GameObject> magnetEffect;

  void Init(CharacterController& controller);
  void ActiveMagnetic(bool active);
  // A coin started its flight to this ball / arrived.
  void SetCollectCoin();
  void CollectComplete();

  int currentCoinCollect() const { return _currentCoinCollect; }

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  int32_t _currentCoinCollect = 0;
  engine::Ref<CharacterController> _controller;
};
