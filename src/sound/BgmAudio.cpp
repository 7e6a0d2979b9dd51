/*
 * Keeps one music source alive across scenes and ramps its volume frame by frame. Both fades share
 * the counter _fade: starting one raises it, and a fade that wakes to a different number ends
 * without touching the volume again.
 */
#include "sound/BgmAudio.h"

#include "platform/app/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/tasks/TaskWait.h"
#include "sound/SoundManager.h"

void BgmAudio::Awake() {
  // The music that came along from an earlier scene plays on; a scene's own
  // copy (a level started directly has one) removes itself then.
  if (!SceneInstance<BgmAudio>::Claim(*this)) {
    engine::Destroy(gameObject());
    return;
  }
  BindSource();
  engine().scenes().DontDestroyOnLoad(gameObject());
  // SimpleAudio::Awake is not called, since it would subscribe the music to the effects switch.
  Listen(SoundManager::OnBgmSettingChange);
}

void BgmAudio::PlaySound() {
  if (!source) return;
  // Switched-off music still plays, only muted, so turning the switch on makes it heard without a
  // restart.
  source->mute = !SoundManager::IsSoundBgm();
  source->Play();
  FadeIn();
  started = true;
}

void BgmAudio::Stop(bool forceStop) {
  if (!forceStop) FadeOut();
  if (source) {
    source->SetClip(nullptr);
    source->loop = false;
  }
}

void BgmAudio::SetVolume(float volume) {
  if (source) source->volume = volume;
}

engine::Task BgmAudio::FadeIn() {
  const uint32_t fade = ++_fade;
  SetVolume(0.0f);
  for (float t = 0.0f;;) {
    t += engine().time().deltaTime();
    SetVolume(engine::Mathf::Clamp01(t / FadeInDuration));
    if (t >= FadeInDuration) break;
    co_await engine::NextFrame();
    if (fade != _fade) co_return;
  }
  SetVolume(1.0f);
}

engine::Task BgmAudio::FadeOut() {
  const uint32_t fade = ++_fade;
  SetVolume(1.0f);
  for (float t = 0.0f;;) {
    t += engine().time().deltaTime();
    // After 0.1 s of 0.5 s the volume is 1 - 0.2 = 0.8.
    SetVolume(engine::Mathf::Clamp01(1.0f - t / FadeOutDuration));
    if (t >= FadeOutDuration) break;
    co_await engine::NextFrame();
    if (fade != _fade) co_return;
  }
  SetVolume(0.0f);
  if (source) source->Pause();
}
