/*
 * Forwards each interface sound to the sound controllers that have an instance, and stays silent
 * when there are none. The menu and level checks are independent, so both play if both exist.
 */
#include "ui/popups/UiSounds.h"

#include "sound/SoundGamePlayController.h"
#include "sound/SoundMenuController.h"

void UiSounds::PlayClick() {
  if (SoundMenuController* menu = SoundMenuController::Instance()) menu->PlayButtonClickSound();
  if (SoundGamePlayController* level = SoundGamePlayController::Instance()) level->PlayButtonClickSound();
}

void UiSounds::PlayPopup() {
  if (SoundMenuController* menu = SoundMenuController::Instance()) menu->PlayPopupSound();
  if (SoundGamePlayController* level = SoundGamePlayController::Instance()) level->PlayPopupSound();
}

void UiSounds::PlayCash() {
  if (SoundMenuController* menu = SoundMenuController::Instance()) menu->PlayCashSound();
}
