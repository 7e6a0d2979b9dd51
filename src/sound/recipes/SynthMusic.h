#pragma once
#include <span>

#include "platform/audio/SynthRecipe.h"

namespace sound {

// Jingles (start, win, lose) and the two background loops (menu, levels).
class SynthMusic {
 public:
  static std::span<const engine::synth::SynthRecipe> Recipes();
};

}  // namespace sound
