#include "ui/popups/GamePlayPopupController.h"

#include "level/GamePlayController.h"
#include "level/LoadSceneController.h"
#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"

void GamePlayPopupController::Fields(engine::data::FieldVisitor& f) {
  f("pausePanel", pausePanel);
  f("losePanel", losePanel);
}

void GamePlayPopupController::ShowPausePopup() {
  ++_pauseShown;
  _losing = false;
  Open(pausePanel);
}

void GamePlayPopupController::ShowLosePopup() {
  ++_loseShown;
  _losing = true;
  Open(losePanel);
}

void GamePlayPopupController::Open(engine::Ref<engine::GameObject>& panel) {
  if (panel) panel->SetActive(true);
  const engine::Ref<GamePlayPopupController> self(this);
  _back = engine::ui::BackKeySubscription(engine(), [self] {
    if (self) self->CloseTop();
    return true;
  });
}

void GamePlayPopupController::CloseTop() {
  if (!_back.active()) return;
  _back.Reset();
  if (pausePanel) pausePanel->SetActive(false);
  if (losePanel) losePanel->SetActive(false);
  GamePlayController* level = GamePlayController::Instance();
  if (!level) return;
  if (_losing) {
    LoadSceneController::LoadLevel(engine(), level->level);
  } else {
    level->TogglePause();
  }
}
