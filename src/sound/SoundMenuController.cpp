/*
 * Starts the menu's music with the scene and plays the menu's effects through the pool of
 * SoundManager, without pausing the music.
 */
#include "sound/SoundMenuController.h"

#include "platform/data/FieldVisitor.h"

void SoundMenuController::Awake() {
  SceneInstance<SoundMenuController>::Claim(*this);
}

void SoundMenuController::Start() { PlayBgm(backgroundMusic); }

void SoundMenuController::PlayPopupSound() { PlaySfx(popupSound); }
void SoundMenuController::PlayWinSound() { PlaySfx(PickRandom(winSounds)); }
void SoundMenuController::PlayCashSound() { PlaySfx(cashSound); }
void SoundMenuController::PlaySpinSound() { PlaySfx(spinSound); }

void SoundMenuController::Fields(engine::data::FieldVisitor& f) {
  // This override replaces the base version, so the inherited fields are visited only through this
  // call.
  SoundManager::Fields(f);
  f("popupSound", popupSound);
  f("backgroundMusic", backgroundMusic);
  f("winSounds", winSounds);
  f("cashSound", cashSound);
  f("spinSound", spinSound);
}
