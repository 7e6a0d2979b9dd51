#pragma once
#include <span>

#include "platform/audio/SynthRecipe.h"

namespace engine::synth {

// Effects of the level's machinery: gates, hazards, springs, fans, boxes, switches, platforms.
class SynthSfxWorld {
 public:
  static std::span<const SynthRecipe> Recipes();
};

}  // namespace engine::synth
