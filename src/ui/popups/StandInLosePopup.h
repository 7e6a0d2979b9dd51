#pragma once
#include "ui/popups/BasePopup.h"

// The level's lose screen until the real one exists: a backdrop that closes
// on a click or the back key, and closing restarts the level.
class StandInLosePopup final : public BasePopup {
  TR_COMPONENT(StandInLosePopup)

 public:
  // Before every opening; registers the restart once.
  void Init();

 private:
  bool _isInit = false;
};
