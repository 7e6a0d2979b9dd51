#pragma once
#include <algorithm>

namespace engine::synth {

// Attack, decay toward a sustain level, and a release that closes the note.
struct Envelope {
  float attack = 0.003f;  // seconds, linear rise
  float decay = 0.0f;     // seconds to fall by 1/e toward sustain; 0 holds full level
  float sustain = 0.0f;   // level the decay settles at
  float release = 0.01f;  // seconds of linear fade at the very end of the note
};

// Gains of an envelope over a note of a known length, one sample at a time.
class SynthEnvelope {
 public:
  SynthEnvelope(const Envelope& envelope, int noteSamples);

  float Next() {
    const int i = index_++;
    float level;
    if (i < attack_) {
      level = static_cast<float>(i) * attackStep_;
    } else {
      level = sustain_ + (1.0f - sustain_) * decaying_;
      decaying_ *= decayFactor_;
    }
    const int left = length_ - i;
    if (left < release_) level *= static_cast<float>(std::max(0, left)) * releaseStep_;
    return level;
  }

 private:
  int index_ = 0;
  int length_;
  int attack_;
  int release_;
  float attackStep_;
  float releaseStep_;
  float sustain_;
  float decayFactor_;
  float decaying_ = 1.0f;  // the part above sustain still to decay
};

}  // namespace engine::synth
