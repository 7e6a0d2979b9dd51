#pragma once
#include <span>

#include "platform/audio/SynthRecipe.h"

namespace engine::synth {

// Jingles (start, win, lose) and the two background loops (menu, levels).
class SynthMusic {
 public:
  static std::span<const SynthRecipe> Recipes();
};

}  // namespace engine::synth
