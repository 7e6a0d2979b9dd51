/*
 * Shows the player's level on a start button and loads that level when pressed. Start settles a
 * win still on record before it writes the label, so the text already shows the level after that
 * win.
 */
#include "ui/scenes/MenuStartButton.h"

#include <string>

#include "level/LoadSceneController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/UserDataController.h"
#include "services/AnalyticsEvents.h"

void MenuStartButton::Fields(engine::data::FieldVisitor& f) {
  f("label", label);
  f("button", button);
}

void MenuStartButton::SettleLastWin() {
  const auto last = UserDataController::GetLastLevelData();
  if (!last || !UserDataController::IsLastLevelWin()) return;
  // Pays the level's own coins only, with no first-win bonus.
  UserDataController::UpdateCoin(last->lastCoin);
  AnalyticsEvents::SerUserMaxLevel(UserDataController::UpdateLevel(last->lastLevelWin));
  // Clearing the record keeps the next Start from paying the same win twice.
  UserDataController::ClearPreviousLevelData();
}

void MenuStartButton::Start() {
  SettleLastWin();
  if (label) label->SetText("LEVEL " + std::to_string(UserDataController::GetCurrentLevel()));
  if (!button) return;
  const engine::Ref<MenuStartButton> self(this);
  // The level is read at each press rather than captured, so a change made after Start is
  // respected.
  button->onClick.AddListener([self] {
    if (self) LoadSceneController::LoadLevel(self->engine(), UserDataController::GetCurrentLevel());
  });
}
