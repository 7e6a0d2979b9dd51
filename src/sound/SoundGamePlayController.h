#pragma once
#include <functional>
#include <vector>

#include "core/SceneInstance.h"
#include "sound/SoundManager.h"

// The sound controller of a level scene.
class SoundGamePlayController final : public SoundManager {
  TR_COMPONENT(SoundGamePlayController)

 public:
  engine::Ref<engine::AudioClip> backgroundMusic;
  std::vector<engine::Ref<engine::AudioClip>> winSounds;
  std::vector<engine::Ref<engine::AudioClip>> loseSound;
  engine::Ref<engine::AudioClip> popupSound;
  engine::Ref<engine::AudioClip> buttonChangeTargetSound;

  // The first controller of the scene; absent once its scene is gone.
  static SoundGamePlayController* Instance() { return SceneInstance<SoundGamePlayController>::Get(); }

  void PlayPopupSound();
  // The music pauses for a random win clip and resumes when it ends, before oncomplete.
  void PlayWinSound(std::function<void()> oncomplete = {});
  // The music pauses for a random lose clip and stays paused after it.
  void PlayLoseSound(std::function<void()> oncomplete = {});
  void ResumeBgm();
  void PlayChangeTargetSound();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
};
