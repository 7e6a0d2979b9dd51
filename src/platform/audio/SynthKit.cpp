/*
 * Builds instruments and drum sounds by layering tones and noise from SynthVoice. Pitched
 * instruments take a frequency, a length and a velocity, and several of them sound longer than
 * asked so that notes ring into the next. Kick is itself put together from Thud and Click.
 */
#include "platform/audio/SynthKit.h"

#include "platform/audio/SynthVoice.h"

namespace engine::synth {

SynthBuffer SynthKit::Bell(float freq, float seconds, float velocity) {
  // Inharmonic partials, the high ones dying first.
  constexpr Partial kPartials[] = {{1.0f, 0.45f, 1.0f}, {2.76f, 0.16f, 0.4f}, {5.40f, 0.06f, 0.2f}};
  // The extra 0.6 s is ring beyond the written note, so a bell's buffer is longer than its place
  // in the melody.
  return SynthVoice::Partials(freq, kPartials, seconds + 0.6f).Scale(velocity);
}

SynthBuffer SynthKit::Pluck(float freq, float seconds, float velocity) {
  SynthBuffer out = SynthVoice::Tone({.wave = Wave::Triangle, .freq = freq, .duration = seconds + 0.3f,
                                      .env = {.attack = 0.002f, .decay = 0.22f, .release = 0.08f}, .lowpass = 3200.0f});
  // A quiet octave above that dies away faster (0.08 s against 0.22 s), so it colours mainly the
  // start of the note.
  out.Mix(SynthVoice::Tone({.freq = freq * 2.0f, .duration = seconds, .env = {.attack = 0.002f, .decay = 0.08f}, .gain = 0.25f}));
  return out.Scale(velocity);
}

SynthBuffer SynthKit::Pad(float freq, float seconds, float velocity) {
  // The fade takes the last 0.45 s of a tone 0.35 s too long, so it starts 0.1 s before the
  // written end and overlaps the next chord.
  return SynthVoice::Tone({.wave = Wave::Triangle, .freq = freq, .duration = seconds + 0.35f,
                           .env = {.attack = 0.25f, .release = 0.45f}, .gain = velocity, .detuneCents = 9.0f});
}

SynthBuffer SynthKit::Bass(float freq, float seconds, float velocity) {
  // No time is added here, so consecutive low notes do not pile up.
  SynthBuffer out = SynthVoice::Tone({.wave = Wave::Square, .freq = freq, .duration = seconds,
                                      .env = {.attack = 0.004f, .decay = 0.18f, .sustain = 0.45f, .release = 0.04f},
                                      .pulseWidth = 0.4f, .lowpass = 900.0f, .lowpassEnd = 350.0f});
  // With no decay set, this sine holds full level while the square above falls toward 0.45,
  // keeping the fundamental steady.
  out.Mix(SynthVoice::Tone({.freq = freq, .duration = seconds, .env = {.attack = 0.004f, .release = 0.04f}, .gain = 0.6f}));
  return out.Scale(velocity);
}

SynthBuffer SynthKit::Lead(float freq, float seconds, float velocity) {
  return SynthVoice::Tone({.wave = Wave::Square, .freq = freq, .duration = seconds + 0.05f,
                           .env = {.attack = 0.01f, .decay = 0.25f, .sustain = 0.55f, .release = 0.06f}, .gain = velocity,
                           .pulseWidth = 0.25f, .vibratoHz = 5.5f, .vibratoDepth = 0.12f, .lowpass = 2600.0f});
}

SynthBuffer SynthKit::Kick(float gain) {
  SynthBuffer out = Thud(150.0f, 42.0f, 0.28f, gain);
  // The tick marks the attack. Its level follows gain like the body's, so the balance stays the
  // same at any loudness.
  return out.Mix(Click(3500.0f, 0.01f, 11, 0.3f * gain));
}

SynthBuffer SynthKit::Snare(float gain) {
  SynthBuffer out = SynthVoice::Noise({.duration = 0.18f, .env = {.attack = 0.001f, .decay = 0.05f}, .mode = FilterMode::BandPass,
                                       .cutoff = 1900.0f, .q = 0.7f, .gain = gain, .seed = 23});
  // A short falling tone under the noise gives the drum its pitch; the two start together.
  return out.Mix(SynthVoice::Tone({.wave = Wave::Triangle, .freq = 200.0f, .freqEnd = 160.0f, .duration = 0.1f,
                                   .env = {.attack = 0.001f, .decay = 0.04f}, .gain = 0.6f * gain}));
}

SynthBuffer SynthKit::Hat(float gain, uint32_t seed) {
  return SynthVoice::Noise({.duration = 0.05f, .env = {.attack = 0.0005f, .decay = 0.012f}, .mode = FilterMode::HighPass,
                            .cutoff = 7500.0f, .gain = gain, .seed = seed});
}

SynthBuffer SynthKit::Click(float cutoff, float seconds, uint32_t seed, float gain) {
  // Decay scales with length: after 1 / 0.3 = 3.3 time constants the level is near 4 percent, so
  // the tick has all but gone by its end.
  return SynthVoice::Noise({.duration = seconds, .env = {.attack = 0.0005f, .decay = seconds * 0.3f}, .mode = FilterMode::BandPass,
                            .cutoff = cutoff, .q = 1.2f, .gain = gain, .seed = seed});
}

SynthBuffer SynthKit::Thud(float from, float to, float seconds, float gain) {
  // The same idea as Click with a slower fall, which leaves about 6 percent at the end.
  return SynthVoice::Tone({.freq = from, .freqEnd = to, .duration = seconds, .env = {.attack = 0.001f, .decay = seconds * 0.35f},
                           .gain = gain});
}

SynthBuffer SynthKit::Blip(Wave wave, float from, float to, float seconds, float decay, float gain) {
  return SynthVoice::Tone({.wave = wave, .freq = from, .freqEnd = to, .duration = seconds,
                           .env = {.attack = 0.002f, .decay = decay}, .gain = gain, .lowpass = 5000.0f});
}

}  // namespace engine::synth
