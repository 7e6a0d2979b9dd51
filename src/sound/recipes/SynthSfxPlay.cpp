/*
 * Builds the short effects of play by layering SynthKit and SynthVoice sounds in one buffer. Mix
 * adds a sound at a start time in seconds, or at the beginning when none is given, and the buffer
 * grows when the sound ends past it. The layer that ends last therefore sets the length listed in
 * the recipe table, and a changed duration or offset may have to be carried over there. The noises
 * take fixed seeds.
 */
#include "sound/recipes/SynthSfxPlay.h"

#include "platform/audio/SynthKit.h"
#include "platform/audio/SynthSequence.h"
#include "platform/audio/SynthVoice.h"
#include "sound/recipes/EffectKit.h"

namespace sound {

using namespace engine::synth;  // the synthesizer's voices, envelopes and filters

namespace {

using K = SynthKit;
using V = SynthVoice;

SynthBuffer Jump() {
  // Each blip slides from its first frequency to its second. The triangle runs an octave above the
  // square (520 to 1240 Hz over 260 to 620) and ends sooner, at 0.12 of 0.16 s.
  SynthBuffer out = K::Blip(Wave::Square, 260.0f, 620.0f, 0.16f, 0.07f, 0.7f);
  return out.Mix(K::Blip(Wave::Triangle, 520.0f, 1240.0f, 0.12f, 0.05f, 0.4f));
}

SynthBuffer Land() {
  SynthBuffer out = K::Thud(130.0f, 50.0f, 0.2f);
  return out.Mix(V::Noise({.duration = 0.12f, .env = {.attack = 0.001f, .decay = 0.03f}, .cutoff = 700.0f, .cutoffEnd = 200.0f,
                           .gain = 0.6f, .seed = 3}));
}

SynthBuffer Coin() {
  // Two notes back to back: the second starts at 0.075 s, exactly where this one ends, so this
  // duration and that offset must change together. 0.075 + 0.38 s gives 20066 samples.
  SynthBuffer out = V::Tone({.wave = Wave::Square, .freq = Hz(83), .duration = 0.075f, .env = {.attack = 0.001f},
                             .gain = 0.6f, .pulseWidth = 0.25f, .lowpass = 6000.0f});
  return out.Mix(V::Tone({.wave = Wave::Square, .freq = Hz(88), .duration = 0.38f, .env = {.attack = 0.001f, .decay = 0.12f},
                          .gain = 0.6f, .pulseWidth = 0.25f, .lowpass = 6000.0f}),
                 0.075f);
}

SynthBuffer Key() {
  SynthBuffer out;
  const int notes[] = {84, 88, 91, 96};
  // The bells start 0.06 s apart and ring over each other; the last starts at 0.18 s and rings
  // until the clip ends at 0.9 s.
  for (int i = 0; i < 4; ++i) out.Mix(K::Bell(Hz(notes[i]), 0.12f, 0.8f), 0.06f * i);
  return out.Mix(V::Noise({.duration = 0.5f, .env = {.attack = 0.05f, .decay = 0.15f}, .mode = FilterMode::HighPass,
                           .cutoff = 6000.0f, .gain = 0.15f, .seed = 5}));
}

SynthBuffer Heart() {
  SynthBuffer out = V::Tone({.wave = Wave::Triangle, .freq = Hz(81), .duration = 0.12f, .env = {.attack = 0.005f, .release = 0.02f}});
  // Starts 0.01 s before the first tone ends, so the two overlap instead of leaving a gap.
  out.Mix(V::Tone({.wave = Wave::Triangle, .freq = Hz(88), .duration = 0.4f, .env = {.attack = 0.01f, .decay = 0.2f, .release = 0.1f},
                   .vibratoHz = 6.0f, .vibratoDepth = 0.25f}),
          0.11f);
  return out.Mix(V::Tone({.freq = Hz(100), .duration = 0.4f, .env = {.attack = 0.02f, .decay = 0.12f}, .gain = 0.25f}), 0.11f);
}

SynthBuffer Magnet() {
  SynthBuffer out = V::Tone({.wave = Wave::Saw, .freq = 110.0f, .freqEnd = 330.0f, .duration = 0.5f,
                             .env = {.attack = 0.02f, .decay = 0.3f, .sustain = 0.3f, .release = 0.1f}, .vibratoHz = 9.0f,
                             .vibratoDepth = 0.8f, .lowpass = 400.0f, .lowpassEnd = 2600.0f});
  return out.Mix(K::Bell(Hz(93), 0.1f, 0.5f), 0.38f);
}

SynthBuffer Pickup() {
  SynthBuffer out = K::Blip(Wave::Triangle, 500.0f, 1000.0f, 0.12f, 0.05f, 0.5f);
  const int notes[] = {84, 88, 91};
  for (int i = 0; i < 3; ++i) out.Mix(K::Bell(Hz(notes[i]), 0.1f, 0.7f), 0.05f * i);
  return out;
}

SynthBuffer Die1() {
  return V::Tone({.wave = Wave::Square, .freq = 700.0f, .freqEnd = 110.0f, .duration = 0.55f,
                  .env = {.attack = 0.002f, .decay = 0.4f, .release = 0.08f}, .pulseWidth = 0.4f, .vibratoHz = 12.0f,
                  .vibratoDepth = 1.0f, .lowpass = 2600.0f, .lowpassEnd = 600.0f});
}

SynthBuffer Die2() {
  // Three stages: a click, a fall from 0.02 s, and a thud at 0.3 s that covers the fall's end at
  // 0.4 s and closes the clip at 0.55 s.
  SynthBuffer out = K::Click(2000.0f, 0.04f, 9);
  out.Mix(K::Blip(Wave::Triangle, 900.0f, 170.0f, 0.38f, 0.2f, 0.8f), 0.02f);
  return out.Mix(K::Thud(120.0f, 45.0f, 0.25f, 0.7f), 0.3f);
}

SynthBuffer Die3() {
  SynthBuffer out = V::Noise({.duration = 0.3f, .env = {.attack = 0.002f, .decay = 0.08f}, .cutoff = 3000.0f, .cutoffEnd = 300.0f,
                              .gain = 0.6f, .seed = 13});
  const int notes[] = {79, 76, 72};
  // Each note sinks 6% below its own pitch. They start at 0.05, 0.15 and 0.25 s over the noise
  // burst, and the last ends at 0.36 s.
  for (int i = 0; i < 3; ++i) out.Mix(K::Blip(Wave::Square, Hz(notes[i]), Hz(notes[i]) * 0.94f, 0.11f, 0.05f, 0.45f), 0.05f + 0.1f * i);
  return out;
}

SynthBuffer Revive1() {
  SynthBuffer out = K::Blip(Wave::Sine, 400.0f, 1200.0f, 0.35f, 0.2f, 0.4f);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) out.Mix(K::Bell(Hz(notes[i]), 0.1f, 0.6f), 0.07f * i);
  return out;
}

SynthBuffer Revive2() {
  // Noise and tone both rise towards the bell, which enters at 0.38 s, before either has ended
  // (0.45 and 0.42 s).
  SynthBuffer out = V::Noise({.duration = 0.45f, .env = {.attack = 0.3f, .release = 0.15f}, .mode = FilterMode::HighPass,
                              .cutoff = 3000.0f, .cutoffEnd = 8000.0f, .gain = 0.25f, .seed = 17});
  out.Mix(V::Tone({.wave = Wave::Triangle, .freq = 300.0f, .freqEnd = 900.0f, .duration = 0.42f, .env = {.attack = 0.15f, .release = 0.1f},
                   .gain = 0.6f}));
  return out.Mix(K::Bell(Hz(88), 0.2f, 0.8f), 0.38f);
}

SynthBuffer Revive3() {
  SynthBuffer out;
  const int notes[] = {74, 76, 79, 81, 86};
  for (int i = 0; i < 5; ++i) out.Mix(K::Pluck(Hz(notes[i]), 0.08f, 0.8f), 0.055f * i);
  return out;
}

// Name, recipe, peak, loop, length in samples (a test checks each against its synthesis).
constexpr SynthRecipe kPlayRecipes[] = {
    {"jump", Jump, kEffect, false, 7056},          {"land", Land, kEffect, false, 8820},
    {"coin", Coin, 0.55f, false, 20066},            {"key", Key, kEffect, false, 39690},
    {"heart", Heart, kEffect, false, 22491},        {"magnet", Magnet, kEffect, false, 47628},
    {"pickup", Pickup, kEffect, false, 35280},      {"die_1", Die1, kEffect, false, 24255},
    {"die_2", Die2, kEffect, false, 24255},         {"die_3", Die3, kEffect, false, 15876},
    {"revive_1", Revive1, kEffect, false, 40131},   {"revive_2", Revive2, kEffect, false, 52038},
    {"revive_3", Revive3, kEffect, false, 26460},
};

}  // namespace

// The span points at the static table above, so it never dangles and callers have nothing to free.
std::span<const SynthRecipe> SynthSfxPlay::Recipes() { return kPlayRecipes; }

}  // namespace sound
