#pragma once
#include <cstdint>

#include "core/SceneInstance.h"
#include "platform/tasks/Task.h"
#include "sound/SimpleAudio.h"

// The one music source of the run. It moves out of its scene so it survives
// every load, fades in when it starts and out when it stops, and follows the
// player's music switch.
class BgmAudio final : public SimpleAudio {
  TR_COMPONENT(BgmAudio)

 public:
  static constexpr float FadeInDuration = 0.5f;   // seconds of game time
  static constexpr float FadeOutDuration = 0.5f;  // seconds of game time

  bool started = false;  // music has been started once; never cleared

  static BgmAudio* Instance() { return SceneInstance<BgmAudio>::Get(); }

  bool IsPlaying() const { return started; }
  void PlaySound() override;
  void Stop(bool forceStop) override;

 protected:
  void Awake() override;

 private:
  // A newer fade takes over: the older one stops where it is.
  engine::Task FadeIn();
  engine::Task FadeOut();
  void SetVolume(float volume);

  uint32_t _fade = 0;
};
