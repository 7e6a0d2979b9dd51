/*
 * Converts an envelope's times into sample counts, per-sample steps and a decay factor, so Next
 * needs no exponential.
 */
#include "platform/audio/SynthEnvelope.h"

#include <cmath>

#include "platform/audio/SynthOscillator.h"

namespace engine::synth {

namespace {
int Samples(float seconds) { return std::max(0, static_cast<int>(seconds * kSampleRate)); }
}  // namespace

// The release is at least one sample, which keeps releaseStep_ finite even for an empty note.
// Without decay, sustain becomes 1 and the level holds.
SynthEnvelope::SynthEnvelope(const Envelope& e, int noteSamples)
    : length_(noteSamples),
      attack_(std::min(Samples(e.attack), noteSamples)),
      release_(std::min(std::max(1, Samples(e.release)), std::max(1, noteSamples))),
      attackStep_(attack_ > 0 ? 1.0f / static_cast<float>(attack_) : 0.0f),
      releaseStep_(1.0f / static_cast<float>(release_)),
      sustain_(e.decay > 0.0f ? e.sustain : 1.0f),
      decayFactor_(e.decay > 0.0f ? std::exp(-1.0f / (e.decay * kSampleRate)) : 1.0f) {}

}  // namespace engine::synth
