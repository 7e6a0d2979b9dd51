/*
 * Drives one audio source: both Play coroutines stop it, set it up and start it through the
 * virtual PlaySound, which lets a subclass change how sound begins. The effects switch only mutes
 * the source, so playback goes on unheard. Pausing sets _isPause as well, which keeps a later Play
 * from starting the source until Resume.
 */
#include "sound/SimpleAudio.h"

#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "platform/tasks/TaskWait.h"
#include "sound/SoundManager.h"

void SimpleAudio::Awake() {
  BindSource();
  Listen(SoundManager::OnSfxSettingChange);
}

void SimpleAudio::BindSource() {
  if (!source) source = GetComponent<engine::AudioSource>();
}

void SimpleAudio::Listen(SoundSettingEvent& event) {
  // The event gets this object as the key for Remove, while the handler tests its own Ref before
  // calling.
  event.Add(*this, [self = engine::Ref<SimpleAudio>(this)](bool isOn) {
    if (self) self->OnSettingChange(isOn);
  });
}

void SimpleAudio::OnDestroy() {
  // Listen may have been given either event and does not record which, so both are cleared.
  SoundManager::OnSfxSettingChange.Remove(*this);
  SoundManager::OnBgmSettingChange.Remove(*this);
}

void SimpleAudio::Start() {
  if (autoPlay) PlaySound();
}

void SimpleAudio::OnSettingChange(bool isOn) {
  if (source) source->mute = !isOn;
}

engine::Task SimpleAudio::Play(engine::Ref<engine::AudioClip> playClip, bool isLoop, float delay,
                               engine::TweenCallback onComplete) {
  if (source) {
    source->Stop();
    source->SetClip(playClip.get());
    source->loop = isLoop;
  }
  co_await engine::WaitSeconds(delay);
  // The source may have gone during the delay.
  if (!source) co_return;
  if (!_isPause) PlaySound();
  if (isLoop) co_return;
  // Captures a copy of the source's Ref, not this, so the test does not read the component's
  // fields.
  co_await engine::WaitUntil([audio = source] { return !audio || !audio->isPlaying(); });
  if (onComplete) onComplete();
  // onComplete may have destroyed or switched off this object, hence the checks before Stop.
  if (!IsDestroying() && gameObject().activeInHierarchy() && source && uiAudio) Stop(false);
}

engine::Task SimpleAudio::Play(bool isLoop) {
  if (source) {
    source->Stop();
    source->loop = isLoop;
  }
  if (!_isPause) PlaySound();
  co_return;
}

void SimpleAudio::PlaySound() {
  if (!source) return;
  source->mute = !SoundManager::IsSoundSfx();
  source->Play();
}

void SimpleAudio::Stop(bool /*forceStop*/) {
  if (source) {
    source->Stop();
    source->loop = false;
  }
  if (uiAudio) gameObject().SetActive(false);
}

void SimpleAudio::Pause() {
  _isPause = true;
  if (source) source->Pause();
}

void SimpleAudio::Resume() {
  _isPause = false;
  if (source) source->UnPause();
}

engine::AudioClip* SimpleAudio::CurrentClip() const { return source ? source->clip() : nullptr; }

void SimpleAudio::Fields(engine::data::FieldVisitor& f) {
  f("source", source);
  f("uiAudio", uiAudio);
  f("autoPlay", autoPlay);
}
