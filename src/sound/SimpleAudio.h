#pragma once
#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/tween/InlineFunction.h"

class SoundSettingEvent;

// The one way game objects make sound: wraps the audio source on the same
// object, plays a clip once or looped after a delay, reports the end of a
// one-shot, follows the player's effects switch, and can hand itself back to a
// pool when it is done (uiAudio).
class SimpleAudio : public engine::Component {
  TR_COMPONENT(SimpleAudio)

 public:
  bool uiAudio = false;   // switches its object off when it stops (returns it to a pool)
  bool autoPlay = false;  // plays the source's own clip when the scene starts

  // Stops, loads playClip, waits delay seconds of game time, plays. A one-shot
  // then waits for its end (checked once per frame), calls onComplete and, when
  // uiAudio, stops (switching its object off). A loop never calls onComplete.
  // Ends silently if this object or the source goes.
  engine::Task Play(engine::Ref<engine::AudioClip> playClip, bool isLoop, float delay,
                    engine::TweenCallback onComplete = {});
  // Replays the clip already on the source.
  engine::Task Play(bool isLoop);

  virtual void PlaySound();
  // forceStop matters only to the music source.
  virtual void Stop(bool forceStop);
  void Pause();
  void Resume();
  engine::AudioClip* CurrentClip() const;
  bool isPaused() const { return _isPause; }

  // Listener of the effects switch (the music switch for the music source).
  void OnSettingChange(bool isOn);

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Finds the source on this object when the editor left the field empty.
  void BindSource();
  void Listen(SoundSettingEvent& event);

  engine::Ref<engine::AudioSource> source;
  bool _isPause = false;
};
