#pragma once
#include "ui/popups/BasePopup.h"

// The level's pause screen until the real one exists: a backdrop that closes
// on a click or the back key, and closing resumes the level.
class StandInPausePopup final : public BasePopup {
  TR_COMPONENT(StandInPausePopup)

 public:
  // Before every opening; registers the resume once.
  void Init();

 private:
  bool _isInit = false;
};
