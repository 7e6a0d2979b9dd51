/*
 * Keeps a clip's play position as a sample count and moves it on once per frame in Update, with no
 * need of a sound device. Play and UnPause put the source in the update pass, and Update takes it
 * out again when idle. Play, UnPause and SetTime raise playSerial_, which tells a mixer to jump.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"

namespace engine {

void AudioSource::SetClip(AudioClip* clip) {
  if (clip_.get() == clip) return;
  Stop();
  clip_ = Ref<AudioClip>(clip);
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled() || IsDestroying()) return;
  playing_ = true;
  paused_ = false;
  position_ = 0;
  ++playSerial_;
  startFrame_ = engine().time().frameCount();
  SetInPass(kUpdatePass, true);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  ++playSerial_;  // the mixer dropped the voice while paused; pick it up where it stands
  SetInPass(kUpdatePass, true);
}

double AudioSource::time() const {
  const AudioClip* c = clip_.get();
  return c ? static_cast<double>(position_) / c->sampleRate() : 0.0;
}

void AudioSource::SetTime(double seconds) {
  const AudioClip* c = clip_.get();
  if (!c) return;
  position_ = std::clamp<int64_t>(std::llround(seconds * c->sampleRate()), 0, c->sampleCount());
  ++playSerial_;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (!isPlaying()) {
    SetInPass(kUpdatePass, false);  // idle: back at the next Play or UnPause
    return;
  }
  if (startFrame_ == engine().time().frameCount()) return;
  const AudioClip* c = clip_.get();
  if (!c) {
    Stop();
    return;
  }
  // At 44100 Hz a frame of 1/60 s adds 735 samples.
  position_ += std::llround(static_cast<double>(engine().time().unscaledDeltaTime()) * c->sampleRate());
  if (position_ < c->sampleCount()) return;
  // The overshoot carries into the next round: position 1200 in a 1000-sample clip continues at
  // 200. An empty clip finishes instead, which avoids a modulo by zero.
  if (loop && c->sampleCount() > 0)
    position_ %= c->sampleCount();
  else
    Finish();
}

void AudioSource::Finish() {
  // Stopping comes before the callback, so a Play made inside onEnded is not undone.
  Stop();
  if (onEnded) {
    auto ended = onEnded;  // the callback may replace itself
    ended();
  }
}

void AudioSource::Fields(data::FieldVisitor& f) {
  f("clip", clip_);
  f("loop", loop);
  f("mute", mute);
  f("volume", volume);
  f("playOnAwake", playOnAwake);
  f("spatialBlend", spatialBlend);
}

}  // namespace engine
