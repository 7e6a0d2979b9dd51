#pragma once
#include <span>

#include "platform/audio/SynthRecipe.h"

namespace engine::synth {

// Effects of the balls and what they pick up: jumps, landings, pickups, deaths and revives.
class SynthSfxPlay {
 public:
  static std::span<const SynthRecipe> Recipes();
};

}  // namespace engine::synth
