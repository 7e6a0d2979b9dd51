/*
 * Stores the two sound switches, plays effects from a growing pool and steers the shared music
 * source. PlaySfx takes a switched-off SimpleAudio from simpleAudioList or copies sfxPrefab when
 * none is free; the entry is free again once its object is switched off. Music calls go to
 * BgmAudio::Instance() and do nothing when there is none. Switch changes reach the playing sources
 * through the setting events.
 */
#include "sound/SoundManager.h"

#include <string>

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/data/Instantiate.h"
#include "platform/data/Prefab.h"
#include "platform/storage/PreferenceStore.h"
#include "sound/BgmAudio.h"

namespace {
// These values are what the preference store holds, so changing them would misread settings
// already saved.
constexpr int kOn = 0;
constexpr int kOff = -1;
}  // namespace

// A key without a value falls back to on; any stored number other than 0 reads as off.
bool SoundManager::IsOn(std::string_view key) { return engine::PreferenceStore::Shared().GetInt(key, kOn) == kOn; }

bool SoundManager::IsSoundSfx() { return IsOn(SOUND_SFX); }
bool SoundManager::IsSoundBgm() { return IsOn(SOUND_BGM); }

void SoundManager::SetSwitch(std::string_view key, bool isOn, bool& copy, SoundSettingEvent& event) {
  copy = isOn;
  // Listeners run before the new value is stored, so they must use the argument: IsOn would still
  // give the old state.
  if (event.HasListeners()) event.Invoke(isOn);
  engine::PreferenceStore& store = engine::PreferenceStore::Shared();
  store.SetInt(key, isOn ? kOn : kOff);
  store.Save();
}

void SoundManager::SetSoundSfx(bool isOn) { SetSwitch(SOUND_SFX, isOn, _soundSfx, OnSfxSettingChange); }
void SoundManager::SetSoundBgm(bool isOn) { SetSwitch(SOUND_BGM, isOn, _soundBgm, OnBgmSettingChange); }

void SoundManager::PlaySfx(engine::Ref<engine::AudioClip> clip, bool isLoop, float delay,
                           std::function<void()> onComplete) {
  // Without a source the sound is dropped, and onComplete is not called.
  if (SimpleAudio* audio = GetFreeSource()) audio->Play(clip, isLoop, delay, std::move(onComplete));
}

void SoundManager::PlayBgm(engine::Ref<engine::AudioClip> clip) {
  BgmAudio* music = BgmAudio::Instance();
  if (!music) return;
  // Once music has started, clip is ignored: if one level started track A, a later call with B
  // resumes A.
  if (music->started)
    music->Resume();
  else
    music->Play(clip, true, 0.0f);
}

void SoundManager::PauseMusic(bool isPause) {
  BgmAudio* music = BgmAudio::Instance();
  if (!music) return;
  if (isPause)
    music->Pause();
  else
    music->Resume();
}

void SoundManager::Pause(bool isPause) { PauseMusic(isPause); }

void SoundManager::StopSfx(engine::Ref<engine::AudioClip> clip) {
  for (const engine::Ref<SimpleAudio>& audio : simpleAudioList) {
    // Switched-off entries are already free, and empty Refs belong to destroyed objects.
    if (!audio || !audio->gameObject().activeSelf()) continue;
    const engine::AudioClip* current = audio->CurrentClip();
    // An active source with no clip is stopped as well, whichever clip was asked for.
    if (!current || current == clip.get()) audio->Stop(false);
  }
}

void SoundManager::PlayButtonClickSound() { PlaySfx(buttonClickSound, false, 0.0f); }

SimpleAudio* SoundManager::GetFreeSource() {
  if (!sfxPrefab) return nullptr;
  for (const engine::Ref<SimpleAudio>& audio : simpleAudioList) {
    if (!audio || audio->gameObject().activeSelf()) continue;
    // Switching the object on marks it as taken, so the next search passes it over.
    audio->gameObject().SetActive(true);
    return audio.get();
  }
  return CreatePooledSource();
}

SimpleAudio* SoundManager::CreatePooledSource() {
  engine::Object* original = sfxPrefab.get();
  engine::GameObject* copy = nullptr;
  // sfxPrefab may refer to a prefab, a game object or a component; for a component its whole game
  // object is copied.
  if (auto* prefab = dynamic_cast<engine::data::Prefab*>(original))
    copy = engine::Instantiate(*prefab, transform());
  else if (auto* go = dynamic_cast<engine::GameObject*>(original))
    copy = engine::Instantiate(*go, transform().position(), &transform());
  else if (auto* component = dynamic_cast<engine::Component*>(original))
    copy = engine::Instantiate(component->gameObject(), transform().position(), &transform());
  SimpleAudio* audio = copy ? copy->GetComponent<SimpleAudio>() : nullptr;
  if (!audio) {
    // A copy without a SimpleAudio is of no use to the pool and would otherwise stay in the scene.
    if (copy) engine::Destroy(*copy);
    return nullptr;
  }
  // The number is the list size before adding, so the first copy ends in 0 and the third in 2.
  copy->name = std::string(SOUND_SFX) + INSERT_KEY + std::to_string(simpleAudioList.size());
  copy->SetActive(true);  // a template kept switched off in the scene makes switched-off copies
  simpleAudioList.emplace_back(audio);
  return audio;
}

engine::AudioClip* SoundManager::PickRandom(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
  if (clips.empty()) return nullptr;
  // The index is valid only if Range leaves out its upper bound: with three clips it must give 0,
  // 1 or 2.
  return clips[static_cast<size_t>(engine().random().Range(0, static_cast<int>(clips.size())))].get();
}

void SoundManager::Fields(engine::data::FieldVisitor& f) {
  f("sfxPrefab", sfxPrefab);
  f("buttonClickSound", buttonClickSound);
}
