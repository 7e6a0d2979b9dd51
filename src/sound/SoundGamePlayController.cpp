/*
 * Starts the level's music with the scene and plays the level's effects through the pool of
 * SoundManager. Win and lose clips both pause the music first. Only the win path resumes it by
 * itself; after a lose clip it waits for ResumeBgm or another PlayBgm.
 */
#include "sound/SoundGamePlayController.h"

#include "platform/data/FieldVisitor.h"

void SoundGamePlayController::Awake() {
  SceneInstance<SoundGamePlayController>::Claim(*this);
}

void SoundGamePlayController::Start() { PlayBgm(backgroundMusic); }

void SoundGamePlayController::PlayPopupSound() { PlaySfx(popupSound); }

void SoundGamePlayController::PlayChangeTargetSound() { PlaySfx(buttonChangeTargetSound); }

void SoundGamePlayController::ResumeBgm() { Pause(false); }

void SoundGamePlayController::PlayWinSound(std::function<void()> oncomplete) {
  Pause(true);
  PlaySfx(PickRandom(winSounds), false, 0.0f, [oncomplete = std::move(oncomplete)] {
    // PauseMusic is static and only oncomplete is captured, so this handler needs nothing from the
    // controller.
    PauseMusic(false);
    if (oncomplete) oncomplete();
  });
}

void SoundGamePlayController::PlayLoseSound(std::function<void()> oncomplete) {
  Pause(true);
  PlaySfx(PickRandom(loseSound), false, 0.0f, std::move(oncomplete));
}

void SoundGamePlayController::Fields(engine::data::FieldVisitor& f) {
  SoundManager::Fields(f);
  f("backgroundMusic", backgroundMusic);
  f("winSounds", winSounds);
  f("loseSound", loseSound);
  f("popupSound", popupSound);
  f("buttonChangeTargetSound", buttonChangeTargetSound);
}
