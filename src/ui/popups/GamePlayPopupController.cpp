/*
 * Opens the popups of a level through the shared Open operation, giving it the popup, a rule for
 * one already open and the call that prepares it. The how-to-play page uses Ignore, the other
 * three Reopen.
 */
#include "ui/popups/GamePlayPopupController.h"

void GamePlayPopupController::Awake() {
  SceneInstance<GamePlayPopupController>::Claim(*this);
}

void GamePlayPopupController::Fields(engine::data::FieldVisitor& f) {
  PopupController::Fields(f);
  f("pausePopup", pausePopup);
  f("losePopup", losePopup);
  f("notificationInGame", notificationInGame);
  f("howToPlayPopup", howToPlayPopup);
}

void GamePlayPopupController::ShowPausePopup() {
  Open<PausePopup>(pausePopup, WhenOpen::Reopen, [](PausePopup& popup) { popup.Init(); });
}

void GamePlayPopupController::ShowLosePopup() {
  Open<LosePopup>(losePopup, WhenOpen::Reopen, [](LosePopup& popup) { popup.Init(); });
}

void GamePlayPopupController::ShowNotificationText(const std::string& description) {
  // The callback holds description by reference, so it must run before this call returns and must
  // not be stored.
  Open<NotificationInGame>(notificationInGame, WhenOpen::Reopen,
                           [&description](NotificationInGame& popup) { popup.Initialized(description); });
}

void GamePlayPopupController::ShowHowToPlayPopup() {
  Open<HowToPlayPopup>(howToPlayPopup, WhenOpen::Ignore, [](HowToPlayPopup& popup) { popup.Initialized(); });
}
