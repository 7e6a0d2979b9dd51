#pragma once
#include <cstdint>

#include "platform/audio/SynthBuffer.h"

namespace engine::synth {

// How one named clip is made. Peaks keep the families level with one another:
// effects loud and short, loops and music quieter under them.
struct SynthRecipe {
  const char* name;
  SynthBuffer (*make)();
  float peak;
  bool loop;        // made to repeat without a seam
  int64_t samples;  // the clip's length, known without making it (game logic waits on it)
};

}  // namespace engine::synth
