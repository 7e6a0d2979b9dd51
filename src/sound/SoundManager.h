#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "sound/SimpleAudio.h"
#include "sound/SoundSettingEvent.h"

// The sound controller of a scene: a pool of effect sources made on demand from
// a template, the scene's music through the one music source, and the player's
// two switches (kept in the preference store, 0 or absent = on, -1 = off).
class SoundManager : public engine::Component {
  TR_COMPONENT(SoundManager)

 public:
  static constexpr const char* SOUND_SFX = "sfx";
  static constexpr const char* SOUND_BGM = "bgm";
  static constexpr const char* INSERT_KEY = "_number_";

  // Template of a pooled effect source: a prefab asset, or a live object (or a
  // component of one) to copy; it must carry a SimpleAudio with uiAudio set.
  engine::Ref<engine::Object> sfxPrefab;
  std::vector<engine::Ref<SimpleAudio>> simpleAudioList;  // the pool, in creation order
  engine::Ref<engine::AudioClip> buttonClickSound;

  // Copies of the switches as last set here.
  static inline bool _soundSfx = true;
  static inline bool _soundBgm = true;
  static inline SoundSettingEvent OnBgmSettingChange;
  static inline SoundSettingEvent OnSfxSettingChange;

  // Read from the store on every call.
  static bool IsSoundSfx();
  static bool IsSoundBgm();
  // Tell the listeners, then store and save at once.
  static void SetSoundSfx(bool isOn);
  static void SetSoundBgm(bool isOn);

  // A one-shot or loop on a free pooled source; dropped (onComplete never
  // called) when there is no template.
  void PlaySfx(engine::Ref<engine::AudioClip> clip, bool isLoop = false, float delay = 0.0f,
               std::function<void()> onComplete = {});
  // The first music of the run keeps playing across scenes: later calls only resume it.
  void PlayBgm(engine::Ref<engine::AudioClip> clip);
  // The music only; effects go on.
  void Pause(bool isPause);
  // Stops every busy pooled source playing clip (or nothing).
  void StopSfx(engine::Ref<engine::AudioClip> clip);
  void PlayButtonClickSound();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  SimpleAudio* GetFreeSource();
  // One clip of a list, uniformly at random; null for an empty list.
  engine::AudioClip* PickRandom(const std::vector<engine::Ref<engine::AudioClip>>& clips);
  static void PauseMusic(bool isPause);

 private:
  SimpleAudio* CreatePooledSource();
  static bool IsOn(std::string_view key);
  static void SetSwitch(std::string_view key, bool isOn, bool& copy, SoundSettingEvent& event);
};
