/*
 * Prepares the coefficients Process applies to each sample; the constructor sets k_ before
 * SetCutoff, which reads it.
 */
#include "platform/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SynthOscillator.h"

namespace engine::synth {

SynthFilter::SynthFilter(FilterMode mode, float cutoffHz, float q) : mode_(mode), k_(1.0f / std::max(q, 0.05f)) {
  SetCutoff(cutoffHz);
}

void SynthFilter::SetCutoff(float hz) {
  // Staying below half the sample rate keeps the tangent positive and finite.
  const float limited = std::clamp(hz, 10.0f, 0.45f * kSampleRate);
  const float g = std::tan(static_cast<float>(M_PI) * limited / kSampleRate);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

}  // namespace engine::synth
