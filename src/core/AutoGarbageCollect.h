#pragma once
#include "platform/object/Component.h"

// Takes heap clean-up into the game's own rhythm: every DURATION seconds of game
// time freed memory is returned to the system, instead of whenever it happens.
class AutoGarbageCollect final : public engine::Component {
  TR_COMPONENT(AutoGarbageCollect)

 public:
  static constexpr float DURATION = 3.0f;

 protected:
  void Start() override;

 private:
  void Collect();
};
