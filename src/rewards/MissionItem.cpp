/*
 * Draws one level cell and loads its level when it is switched on. Init sets the number and hides
 * cells past the announcement cell; LookOf picks the look from the player's record and the levels
 * present, and Apply shows it. A switch to on goes through OnClick to LoadAfterDelay, which waits
 * briefly and then loads.
 */
#include "rewards/MissionItem.h"

#include <iostream>

#include "level/LoadSceneController.h"
#include "platform/app/Engine.h"
#include "platform/object/WeakCall.h"
#include "platform/tasks/TaskWait.h"
#include "player/UserDataController.h"
#include "ui/popups/UiSounds.h"

void MissionItem::Fields(engine::data::FieldVisitor& f) {
  f("levelText", levelText);
  f("passedObj", passedObj);
  f("comingSoonObj", comingSoonObj);
  f("toggle", toggle);
  f("currentColor", currentColor);
  f("lockColor", lockColor);
  f("unlockColor", unlockColor);
}

void MissionItem::Awake() {
  if (toggle) toggle->onValueChanged.AddListener(*this, [this](bool isOn) { OnClick(isOn); });
}

void MissionItem::Init(int level) {
  _level = level;
  if (levelText) levelText->SetInt(level);
  // Cell 76 announces more levels; 77 and up are hidden.
  if (level > kComingSoonLevel) {
    if (toggle) toggle->SetIsOnWithoutNotify(false);
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  Apply(LookOf(level));
}

// Only a level that ships can be played: a reached level the game does not
// hold (a record from a longer version) stays locked, and so does the cell
// after the last level, even once the player stands on it.
MissionItem::Look MissionItem::LookOf(int level) const {
  if (level == kComingSoonLevel) return Look::ComingSoon;
  const int current = UserDataController::GetCurrentLevel();
  // With the player on level 12, cell 11 is Passed, 12 is Current and 13 is Locked.
  if (level > current || !LoadSceneController::HasLevel(engine(), level)) return Look::Locked;
  return level == current ? Look::Current : Look::Passed;
}

void MissionItem::Apply(Look look) {
  if (passedObj) passedObj->SetActive(look == Look::Passed);
  if (comingSoonObj) comingSoonObj->SetActive(look == Look::ComingSoon);
  const bool open = look == Look::Current || look == Look::Passed;
  if (toggle) {
    toggle->SetInteractable(open);
    // Set without notifying: otherwise drawing the current cell would run OnClick and load the
    // level.
    toggle->SetIsOnWithoutNotify(look == Look::Current);
  }
  if (levelText)
    levelText->color = look == Look::Current ? currentColor : look == Look::Passed ? unlockColor : lockColor;
}

void MissionItem::OnClick(bool isChoose) {
  std::clog << "click level = " << _level << '\n';
  if (!isChoose) return;
  UiSounds::PlayClick();
  LoadAfterDelay();
}

engine::Task MissionItem::LoadAfterDelay() {
  // Copied before the wait, so an Init during the delay cannot change which level loads.
  const int level = _level;
  co_await engine::WaitSeconds(kLoadDelay);
  LoadSceneController::LoadLevel(engine(), level);
}
