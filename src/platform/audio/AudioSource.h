#pragma once
#include <cstdint>
#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {

// Plays one clip at a time.
//
// The play position advances with the engine's unscaled frame time, one frame's
// worth of samples per frame (never in the frame that started the play), so a
// clip ends after exactly its length whether or not a device is open, whatever
// the time scale. A device's mixer follows these positions; it never drives them.
// A disabled or inactive source stops, and cannot be started.
class AudioSource final : public Component {
  TR_COMPONENT(AudioSource)

 public:
  bool loop = false;
  bool mute = false;          // silent, but the clip still runs its course
  float volume = 1.0f;        // 0..1
  bool playOnAwake = false;   // play whenever the source becomes enabled
  float spatialBlend = 0.0f;  // 0: centred; 1: panned by the x offset from the listener

  // Called once when a one-shot play reaches the end of its clip; never after
  // Stop, a clip change or destruction.
  std::function<void()> onEnded;

  AudioClip* clip() const { return clip_.get(); }
  // Changing the clip stops the source.
  void SetClip(AudioClip* clip);

  // From the start of the clip; nothing without a clip or while disabled.
  void Play();
  void Stop();
  // Pause keeps the position; UnPause continues from it. Neither starts a stopped source.
  void Pause();
  void UnPause();

  // Playing and not paused.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Position in the clip, in seconds and in samples.
  double time() const;
  void SetTime(double seconds);
  int64_t timeSamples() const { return position_; }
  // Changes at every start and seek, so a mixer knows to jump to the new position.
  uint32_t playSerial() const { return playSerial_; }

  void Fields(data::FieldVisitor& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Finish();

  Ref<AudioClip> clip_;
  bool playing_ = false;
  bool paused_ = false;
  int64_t position_ = 0;
  uint32_t playSerial_ = 0;
  uint64_t startFrame_ = 0;
};

}  // namespace engine
