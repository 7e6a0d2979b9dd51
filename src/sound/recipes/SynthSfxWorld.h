#pragma once
#include <span>

#include "platform/audio/SynthRecipe.h"

namespace sound {

// Effects of the level's machinery: gates, hazards, springs, fans, boxes, switches, platforms.
class SynthSfxWorld {
 public:
  static std::span<const engine::synth::SynthRecipe> Recipes();
};

}  // namespace sound
