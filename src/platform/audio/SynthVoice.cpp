/*
 * Renders tones, filtered noise and struck partials into new buffers. Tone and Noise follow one
 * path: work out how much of the note can be heard, fill that span with the raw signal, filter it
 * in place, then apply envelope and gain. Glides and envelopes are still timed by the full note
 * length, so shortening the span saves work without speeding anything up. Partials sums decaying
 * sines directly and carries its own attack and decay.
 */
#include "platform/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SynthNoise.h"

namespace engine::synth {

namespace {

constexpr int kSweepBlock = 32;  // cutoff sweeps update this often (a tan per update)

// Samples until an envelope that decays to nothing is 60 dB down, lost under
// anything else playing; past that, rendering would only write near-zeros.
int64_t AudibleSamples(const Envelope& env, int64_t n) {
  // A held sustain level stays audible to the end, and without a decay there is nothing to
  // measure, so both keep the full length.
  if (env.decay <= 0.0f || env.sustain > 0.0f) return n;
  // e to the -6.9 is about 0.001, which is -60 dB. An attack of 0.01 and a decay of 0.05 give
  // 0.355 s, or 15656 samples.
  const float seconds = env.attack + 6.9f * env.decay;
  return std::min<int64_t>(n, static_cast<int64_t>(seconds * kSampleRate) + 1);
}

// Per-sample ratio of an exponential glide from a to b over n samples.
float GlideRatio(float a, float b, int64_t n) {
  // A target of 0 means no glide, and a ratio of exactly 1 is what Filter tests for to skip its
  // sweep.
  if (b <= 0.0f || a <= 0.0f || n <= 1) return 1.0f;
  return std::pow(b / a, 1.0f / static_cast<float>(n));
}

// The raw wave: glide over the whole note, vibrato, and the detuned twin.
template <Wave W>
void OscillateAs(const ToneSpec& t, int64_t noteSamples, std::span<float> out) {
  SynthOscillator main(W, t.pulseWidth);
  // The twin starts at another phase so that the pair does not begin in step.
  SynthOscillator twin(W, t.pulseWidth, 0.37f);
  SynthOscillator vibrato(Wave::Sine);
  const float glide = GlideRatio(t.freq, t.freqEnd, noteSamples);
  const float twinRatio = std::exp2(t.detuneCents / 1200.0f);
  const float vibratoScale = t.vibratoDepth * 0.05776f;  // ln 2 / 12: semitones to a first-order ratio
  const bool wobbles = t.vibratoHz > 0.0f, doubled = t.detuneCents != 0.0f;
  float freq = t.freq;
  for (float& x : out) {
    // Vibrato bends a copy of the frequency; applied to freq itself it would build up from sample
    // to sample.
    const float f = wobbles ? freq * (1.0f + vibratoScale * vibrato.NextAs<Wave::Sine>(t.vibratoHz)) : freq;
    x = doubled ? 0.5f * (main.NextAs<W>(f) + twin.NextAs<W>(f * twinRatio)) : main.NextAs<W>(f);
    freq *= glide;
  }
}

void Oscillate(const ToneSpec& t, int64_t noteSamples, std::span<float> out) {
  switch (t.wave) {
    case Wave::Sine:
      return OscillateAs<Wave::Sine>(t, noteSamples, out);
    case Wave::Triangle:
      return OscillateAs<Wave::Triangle>(t, noteSamples, out);
    case Wave::Square:
      return OscillateAs<Wave::Square>(t, noteSamples, out);
    case Wave::Saw:
      return OscillateAs<Wave::Saw>(t, noteSamples, out);
  }
}

// A filter whose cutoff glides from cutoff to cutoffEnd (0: fixed) over the whole note.
void Filter(FilterMode mode, float cutoff, float cutoffEnd, float q, int64_t noteSamples, std::span<float> out) {
  SynthFilter filter(mode, cutoff, q);
  const float glide = GlideRatio(cutoff, cutoffEnd, noteSamples);
  for (size_t i = 0; i < out.size(); ++i) {
    // The cutoff moves on every sample but reaches the filter once per block, about every 0.7 ms.
    if (glide != 1.0f && i % kSweepBlock == 0) filter.SetCutoff(cutoff);
    out[i] = filter.Process(out[i]);
    cutoff *= glide;
  }
}

void ApplyEnvelope(const Envelope& env, int64_t noteSamples, float gain, std::span<float> out) {
  SynthEnvelope levels(env, static_cast<int>(noteSamples));
  for (float& x : out) x *= levels.Next() * gain;
}

}  // namespace

SynthBuffer SynthVoice::Tone(const ToneSpec& params) {
  SynthBuffer out(params.duration);
  // The span points into out's own samples, so out must not be resized while it is in use.
  const std::span<float> audible(out.samples().data(), static_cast<size_t>(AudibleSamples(params.env, out.size())));
  Oscillate(params, out.size(), audible);
  if (params.lowpass > 0.0f) Filter(FilterMode::LowPass, params.lowpass, params.lowpassEnd, 0.707f, out.size(), audible);
  ApplyEnvelope(params.env, out.size(), params.gain, audible);
  return out;
}

SynthBuffer SynthVoice::Partials(float freq, std::span<const Partial> partials, float seconds) {
  SynthBuffer out(seconds);
  float* samples = out.samples().data();
  constexpr int64_t kAttack = kSampleRate / 1000;
  for (const Partial p : partials) {
    SynthOscillator osc(Wave::Sine);
    const float f = freq * p.ratio;
    // Multiplying by this once per sample brings the level to 1/e after p.decay seconds.
    const float factor = std::exp(-1.0f / (p.decay * kSampleRate));
    const int64_t audible = AudibleSamples({.attack = 0.0f, .decay = p.decay}, out.size());
    float level = p.level;
    for (int64_t i = 0; i < audible; ++i) {
      // Ramps over the first 44 samples, starting from 0.
      const float attack = i < kAttack ? static_cast<float>(i) / kAttack : 1.0f;
      samples[i] += osc.NextAs<Wave::Sine>(f) * level * attack;
      level *= factor;
    }
  }
  // Slow partials may still be sounding when the buffer ends, and the fade keeps that cut from
  // clicking.
  return out.FadeOut(0.01f);
}

SynthBuffer SynthVoice::Noise(const NoiseSpec& params) {
  SynthBuffer out(params.duration);
  const std::span<float> audible(out.samples().data(), static_cast<size_t>(AudibleSamples(params.env, out.size())));
  SynthNoise noise(params.seed);
  for (float& x : audible) x = noise.Next();
  Filter(params.mode, params.cutoff, params.cutoffEnd, params.q, out.size(), audible);
  ApplyEnvelope(params.env, out.size(), params.gain, audible);
  return out;
}

}  // namespace engine::synth
