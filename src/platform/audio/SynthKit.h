#pragma once
#include <cstdint>

#include "platform/audio/SynthBuffer.h"
#include "platform/audio/SynthOscillator.h"

namespace engine::synth {

// The instruments and stock sounds the clip recipes are built from. Pitched
// instruments match the Instrument signature of SynthSequence.
class SynthKit {
 public:
  // A struck metal bar: a few inharmonic sine partials, the high ones dying first.
  static SynthBuffer Bell(float freq, float seconds, float velocity = 1.0f);
  static SynthBuffer Pluck(float freq, float seconds, float velocity = 1.0f);
  static SynthBuffer Pad(float freq, float seconds, float velocity = 1.0f);
  static SynthBuffer Bass(float freq, float seconds, float velocity = 1.0f);
  static SynthBuffer Lead(float freq, float seconds, float velocity = 1.0f);

  static SynthBuffer Kick(float gain = 1.0f);
  static SynthBuffer Snare(float gain = 1.0f);
  static SynthBuffer Hat(float gain = 1.0f, uint32_t seed = 7);

  // A short noise tick, band-passed around cutoff.
  static SynthBuffer Click(float cutoff, float seconds, uint32_t seed, float gain = 1.0f);
  // A falling sine: the body of impacts and landings.
  static SynthBuffer Thud(float from, float to, float seconds, float gain = 1.0f);
  // A quick pitched blip that glides from one pitch to another and decays.
  static SynthBuffer Blip(Wave wave, float from, float to, float seconds, float decay, float gain = 1.0f);
};

}  // namespace engine::synth
