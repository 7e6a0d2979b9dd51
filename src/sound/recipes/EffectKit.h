#pragma once
// Shared by the effect recipes.
#include "platform/audio/SynthSequence.h"

namespace sound {

inline float Hz(int midi) { return engine::synth::SynthSequence::Hz(midi); }

// Level of every effect before the player's volume: under the music's peaks.
inline constexpr float kEffect = 0.7f;

}  // namespace sound
