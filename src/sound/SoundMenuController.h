#pragma once
#include <vector>

#include "core/SceneInstance.h"
#include "sound/SoundManager.h"

// The sound controller of the menu scene.
class SoundMenuController final : public SoundManager {
  TR_COMPONENT(SoundMenuController)

 public:
  engine::Ref<engine::AudioClip> popupSound;
  engine::Ref<engine::AudioClip> backgroundMusic;
  std::vector<engine::Ref<engine::AudioClip>> winSounds;
  engine::Ref<engine::AudioClip> cashSound;
  engine::Ref<engine::AudioClip> spinSound;

  // The first controller of the scene; absent once its scene is gone.
  static SoundMenuController* Instance() { return SceneInstance<SoundMenuController>::Get(); }

  void PlayPopupSound();
  // A random win clip over the music, which keeps playing.
  void PlayWinSound();
  void PlayCashSound();
  void PlaySpinSound();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
};
