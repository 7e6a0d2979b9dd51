#pragma once
#include "level_elements/platforms/BaseMovingPlatform.h"

// Runs forward while a ball stands on its surface and back once the last one
// has left, from wherever it stands at that moment; game time.
class StandUpMovePlatform final : public BaseMovingPlatform {
  TR_COMPONENT(StandUpMovePlatform)

 protected:
  void Start() override;

 private:
  void CharacterEnter();
  void CharacterExit();
};
