#pragma once
#include "platform/audio/SynthBuffer.h"

namespace engine::synth {

// How one named clip is made. Peaks keep the families level with one another:
// effects loud and short, loops and music quieter under them.
struct SynthRecipe {
  const char* name;
  SynthBuffer (*make)();
  float peak;
  bool loop;  // made to repeat without a seam
};

}  // namespace engine::synth
