#pragma once
#include "level_elements/platforms/BaseMovingPlatform.h"

// Shuttles forward and back along its track for ever from level start, in
// game time and silently. A track it cannot run (fewer than two waypoints)
// leaves it where it stands.
class AutoMovingPlatform final : public BaseMovingPlatform {
  TR_COMPONENT(AutoMovingPlatform)

 protected:
  void Start() override;

 private:
  void Shuttle();
};
