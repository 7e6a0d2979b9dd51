#pragma once
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace engine {

class Engine;

// What a mixer should hear this frame: one voice per playing, unpaused source of
// the engine's scenes, with the active listener's volume and panning applied.
class AudioSnapshot {
 public:
  // Distance in x at which a fully spatial source sits at one side.
  static constexpr float kPanDistance = 12.0f;

  static std::vector<AudioMixer::VoiceState> Take(Engine& engine);
};

}  // namespace engine
