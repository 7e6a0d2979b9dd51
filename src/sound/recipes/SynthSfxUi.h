#pragma once
#include <span>

#include "platform/audio/SynthRecipe.h"

namespace sound {

// Effects of screens and popups: pops, clicks, the ball switch, cash, the spin wheel, fireworks.
class SynthSfxUi {
 public:
  static std::span<const engine::synth::SynthRecipe> Recipes();
};

}  // namespace sound
