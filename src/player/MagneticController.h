#pragma once
// Narrow stand-in: only what the balls call; the full class replaces it.
#include "core/SceneSingleton.h"
#include "player/UserDataController.h"

// The level's magnet counter, as far as a ball asks it.
class MagneticController : public SceneSingleton<MagneticController> {
  TR_COMPONENT(MagneticController)

 public:
  // The saved magnet time is not used up yet.
  bool IsActiveMagnetic() const { return UserDataController::GetMagneticDuration() > 0; }
};
