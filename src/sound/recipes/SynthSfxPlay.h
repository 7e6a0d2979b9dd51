#pragma once
#include <span>

#include "platform/audio/SynthRecipe.h"

namespace sound {

// Effects of the balls and what they pick up: jumps, landings, pickups, deaths and revives.
class SynthSfxPlay {
 public:
  static std::span<const engine::synth::SynthRecipe> Recipes();
};

}  // namespace sound
