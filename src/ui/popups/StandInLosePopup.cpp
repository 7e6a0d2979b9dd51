/*
 * Restarts the current level when the popup closes: LogicalResume runs first, then the same level
 * number is loaded again.
 */
#include "ui/popups/StandInLosePopup.h"

#include "level/GamePlayController.h"
#include "level/LoadSceneController.h"

void StandInLosePopup::Init() {
  if (_isInit) return;
  _isInit = true;
  closeAction = [self = engine::Ref<StandInLosePopup>(this)] {
    GamePlayController* level = GamePlayController::Instance();
    if (!self || !level) return;
    level->LogicalResume();
    LoadSceneController::LoadLevel(self->engine(), level->level);
  };
}
