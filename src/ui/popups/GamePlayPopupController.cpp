#include "ui/popups/GamePlayPopupController.h"

engine::Ref<GamePlayPopupController>& GamePlayPopupController::_instance() {
  static engine::Ref<GamePlayPopupController> instance;
  return instance;
}

void GamePlayPopupController::Awake() {
  if (!_instance()) _instance() = engine::Ref<GamePlayPopupController>(this);
}

void GamePlayPopupController::Fields(engine::data::FieldVisitor& f) {
  PopupController::Fields(f);
  f("pausePopup", pausePopup);
  f("losePopup", losePopup);
  f("notificationInGame", notificationInGame);
}

void GamePlayPopupController::ShowPausePopup() {
  Open<StandInPausePopup>(pausePopup, WhenOpen::Reopen, [](StandInPausePopup& popup) { popup.Init(); });
}

void GamePlayPopupController::ShowLosePopup() {
  Open<StandInLosePopup>(losePopup, WhenOpen::Reopen, [](StandInLosePopup& popup) { popup.Init(); });
}

void GamePlayPopupController::ShowNotificationText(const std::string&) {
  Open(notificationInGame, WhenOpen::Reopen);
}
