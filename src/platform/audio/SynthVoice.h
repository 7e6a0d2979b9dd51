#pragma once
#include <cstdint>
#include <span>

#include "platform/audio/SynthBuffer.h"
#include "platform/audio/SynthEnvelope.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthOscillator.h"

namespace engine::synth {

// One pitched note: an oscillator (plus an optional detuned twin) with a pitch
// glide, vibrato, an envelope and an optional low-pass.
struct ToneSpec {
  Wave wave = Wave::Sine;
  float freq = 440.0f;
  float freqEnd = 0.0f;  // glides exponentially to this; 0: no glide
  float duration = 0.2f;
  Envelope env{};
  float gain = 1.0f;
  float pulseWidth = 0.5f;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;  // semitones
  float detuneCents = 0.0f;   // a second oscillator this far up; 0: none
  float lowpass = 0.0f;       // Hz; 0: none
  float lowpassEnd = 0.0f;    // sweeps to this; 0: fixed
};

// Filtered noise with an envelope and an optional cutoff sweep.
struct NoiseSpec {
  float duration = 0.2f;
  Envelope env{};
  FilterMode mode = FilterMode::LowPass;
  float cutoff = 2000.0f;
  float cutoffEnd = 0.0f;  // sweeps exponentially to this; 0: fixed
  float q = 0.707f;
  float gain = 1.0f;
  uint32_t seed = 1;
};

// One sine partial of an additive sound: its pitch as a ratio of the
// fundamental, how fast it dies (seconds to fall by 1/e) and its level.
struct Partial {
  float ratio = 1.0f;
  float decay = 0.5f;
  float level = 1.0f;
};

// Renders the raw sounds every clip is made of.
class SynthVoice {
 public:
  static SynthBuffer Tone(const ToneSpec& params);
  static SynthBuffer Noise(const NoiseSpec& params);
  // Struck sounds: decaying sine partials in one pass (a 1 ms attack against clicks).
  static SynthBuffer Partials(float freq, std::span<const Partial> partials, float seconds);
};

}  // namespace engine::synth
