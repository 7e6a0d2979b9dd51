#include "ui/popups/StandInPausePopup.h"

#include "level/GamePlayController.h"
#include "level/GameState.h"

void StandInPausePopup::Init() {
  if (_isInit) return;
  _isInit = true;
  // Resumes at the start of the closing; the popup shrinks away on unscaled time.
  closeAction = [] {
    GamePlayController* level = GamePlayController::Instance();
    if (level && level->gameState() == GameState::Pause) level->TogglePause();
  };
}
