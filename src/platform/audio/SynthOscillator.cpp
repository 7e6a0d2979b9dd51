/*
 * Fills one sine cycle plus a guard entry, so interpolation can read entry i + 1 at the last
 * index.
 */
#include "platform/audio/SynthOscillator.h"

namespace engine::synth {

const std::array<float, SynthOscillator::kTableSize + 1> SynthOscillator::kSineTable = [] {
  std::array<float, kTableSize + 1> t{};
  for (int i = 0; i <= kTableSize; ++i) t[i] = static_cast<float>(std::sin(2.0 * M_PI * i / kTableSize));
  return t;
}();

}  // namespace engine::synth
