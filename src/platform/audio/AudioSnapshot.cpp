/*
 * Turns the playing sources of the engine's scenes into voices for a mixer. Take reads the active
 * listener once into an Ear, then hands it with each source and its clip to VoiceOf, which clamps
 * and combines their settings.
 */
#include "platform/audio/AudioSnapshot.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace engine {

namespace {

// The defaults stand when no listener is active: full volume, heard from x = 0.
struct Ear {
  float volume = 1.0f;
  float x = 0.0f;
};

AudioMixer::VoiceState VoiceOf(const AudioSource& s, const AudioClip& clip, const Ear& ear) {
  AudioMixer::VoiceState v;
  v.id = s.InstanceId();
  v.pcm = clip.pcm();
  v.sampleRate = clip.sampleRate();
  v.position = s.timeSamples();
  v.serial = s.playSerial();
  // A muted source still yields a voice, at zero gain, so its position stays in the snapshot.
  v.gain = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f) * ear.volume;
  const float offset = (s.transform().position().x - ear.x) / AudioSnapshot::kPanDistance;
  // An ear at x = 2 and a source at x = 8 give 6 / 12 = 0.5; a spatialBlend of 0.5 halves that to
  // a pan of 0.25.
  v.pan = std::clamp(offset, -1.0f, 1.0f) * std::clamp(s.spatialBlend, 0.0f, 1.0f);
  v.loop = s.loop;
  return v;
}

}  // namespace

std::vector<AudioMixer::VoiceState> AudioSnapshot::Take(Engine& engine) {
  Ear ear;
  if (const AudioListener* listener = AudioListener::Active(engine)) {
    ear.volume = std::clamp(listener->volume, 0.0f, 1.0f);
    ear.x = listener->transform().position().x;
  }
  std::vector<AudioMixer::VoiceState> voices;
  engine.scenes().ForEachScene([&](Scene& scene) {
    for (const AudioSource* s : scene.FindObjectsOfType<AudioSource>()) {
      const AudioClip* clip = s->clip();
      if (clip && s->isPlaying()) voices.push_back(VoiceOf(*s, *clip, ear));
    }
  });
  return voices;
}

}  // namespace engine
