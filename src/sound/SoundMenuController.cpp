/*
 * Maps the menu's sound events to clips, sending effects to the pooled sources and starting the
 * scene's music in Start.
 */
#include "sound/SoundMenuController.h"

#include "platform/data/FieldVisitor.h"

// A function-local static is built on first use, so no other static's initialisation order
// matters.
engine::Ref<SoundMenuController>& SoundMenuController::_instance() {
  static engine::Ref<SoundMenuController> instance;
  return instance;
}

void SoundMenuController::Awake() {
  // A later controller takes the slot only when it reads absent.
  if (!_instance()) _instance() = engine::Ref<SoundMenuController>(this);
}

void SoundMenuController::Start() { PlayBgm(backgroundMusic); }

void SoundMenuController::PlayPopupSound() { PlaySfx(popupSound); }
void SoundMenuController::PlayWinSound() { PlaySfx(PickRandom(winSounds)); }
void SoundMenuController::PlayCashSound() { PlaySfx(cashSound); }
void SoundMenuController::PlaySpinSound() { PlaySfx(spinSound); }

void SoundMenuController::Fields(engine::data::FieldVisitor& f) {
  SoundManager::Fields(f);
  f("popupSound", popupSound);
  f("backgroundMusic", backgroundMusic);
  f("winSounds", winSounds);
  f("cashSound", cashSound);
  f("spinSound", spinSound);
}
