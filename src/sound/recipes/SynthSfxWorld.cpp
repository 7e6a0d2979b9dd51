/*
 * Builds the effects of the level's machinery from layered tones, noises, clicks and bells. A
 * one-shot lasts as long as the layer that ends last. A loop needs ends that meet: Saw, BoxSlide
 * and PlatformMoving are synthesized too long and closed with CrossfadeLoop, while SpiderCrawl
 * keeps a fixed buffer and wraps its ticks round the end. The loops' steady layers have no attack
 * or release, since a fade would be heard as a dip on each pass.
 */
#include "sound/recipes/SynthSfxWorld.h"

#include <cmath>

#include "platform/audio/SynthKit.h"
#include "platform/audio/SynthSequence.h"
#include "platform/audio/SynthVoice.h"
#include "sound/recipes/EffectKit.h"

namespace sound {

using namespace engine::synth;  // the synthesizer's voices, envelopes and filters

namespace {

using K = SynthKit;
using V = SynthVoice;

constexpr float kLoop = 0.4f;      // loops run under everything else
// In seconds. Crossfaded loops are synthesized this much longer than they play, because the seam
// is taken off again: 1.06 s becomes 1.0 s, the 44100 samples in the table.
constexpr float kSeam = 0.06f;     // crossfade that closes a loop

// Multiplies a buffer by a slow wobble, for loops that should not sound static.
SynthBuffer& Wobble(SynthBuffer& b, float hz, float depth) {
  // The sine runs between -1 and 1, so the gain swings between 1 - depth and 1 and never
  // amplifies: depth 0.3 gives 0.7 to 1. The buffer is changed in place and returned for chaining.
  SynthOscillator lfo(Wave::Sine);
  for (int64_t i = 0; i < b.size(); ++i) b[i] *= 1.0f - depth * (0.5f + 0.5f * lfo.Next(hz));
  return b;
}

SynthBuffer KeyInsert() {
  SynthBuffer out = K::Click(3200.0f, 0.03f, 31);
  out.Mix(K::Bell(1800.0f, 0.03f, 0.35f), 0.005f);
  out.Mix(K::Click(1500.0f, 0.04f, 37), 0.08f);
  return out.Mix(K::Thud(260.0f, 120.0f, 0.08f, 0.6f), 0.08f);
}

SynthBuffer GateOpen() {
  // The noise band sweeps up from 400 to 2500 Hz; GateClose runs it the other way, from 2500 down
  // to 300 Hz, into a thud.
  SynthBuffer out = V::Noise({.duration = 0.75f, .env = {.attack = 0.35f, .release = 0.3f}, .mode = FilterMode::BandPass,
                              .cutoff = 400.0f, .cutoffEnd = 2500.0f, .q = 1.5f, .gain = 0.6f, .seed = 41});
  out.Mix(V::Tone({.wave = Wave::Saw, .freq = 55.0f, .duration = 0.8f, .env = {.attack = 0.1f, .release = 0.3f}, .gain = 0.5f,
                   .lowpass = 300.0f}));
  // The bells enter while the 0.8 s hum is fading and ring on until 1.55 s, which sets the clip's
  // length.
  out.Mix(K::Bell(Hz(79), 0.3f, 0.5f), 0.6f);
  return out.Mix(K::Bell(Hz(84), 0.3f, 0.5f), 0.65f);
}

SynthBuffer GateClose() {
  SynthBuffer out = V::Noise({.duration = 0.5f, .env = {.attack = 0.05f, .release = 0.2f}, .mode = FilterMode::BandPass,
                              .cutoff = 2500.0f, .cutoffEnd = 300.0f, .q = 1.5f, .gain = 0.6f, .seed = 43});
  return out.Mix(K::Thud(110.0f, 45.0f, 0.3f), 0.42f);
}

SynthBuffer Saw() {
  SynthBuffer out = V::Tone({.wave = Wave::Saw, .freq = 140.0f, .duration = 1.0f + kSeam, .env = {.attack = 0.0f, .release = 0.0f},
                             .gain = 0.6f, .detuneCents = 30.0f, .lowpass = 1800.0f});
  out.Mix(V::Noise({.duration = 1.0f + kSeam, .env = {.attack = 0.0f, .release = 0.0f}, .mode = FilterMode::BandPass,
                    .cutoff = 3200.0f, .q = 2.0f, .gain = 0.5f, .seed = 47}));
  // 12 Hz makes 12 whole swings in the 1.0 s that remain, so the wobble is in step where the end
  // meets the start. Keep rate times length a whole number when changing either.
  return Wobble(out, 12.0f, 0.3f).CrossfadeLoop(kSeam);
}

SynthBuffer SawStop() {
  // Starts with the loop's pitch, detune and lowpass and without an attack, so it can take over
  // from the running saw; then pitch and filter fall together.
  SynthBuffer out = V::Tone({.wave = Wave::Saw, .freq = 140.0f, .freqEnd = 45.0f, .duration = 0.5f,
                             .env = {.attack = 0.0f, .decay = 0.25f, .release = 0.1f}, .gain = 0.7f, .detuneCents = 30.0f,
                             .lowpass = 1800.0f, .lowpassEnd = 300.0f});
  return out;
}

SynthBuffer Spike() {
  SynthBuffer out = V::Noise({.duration = 0.15f, .env = {.attack = 0.001f, .decay = 0.05f}, .mode = FilterMode::HighPass,
                              .cutoff = 4000.0f, .gain = 0.7f, .seed = 53});
  out.Mix(K::Bell(2400.0f, 0.15f, 0.5f));
  return out.Mix(K::Thud(220.0f, 90.0f, 0.1f, 0.5f));
}

SynthBuffer Stamper() {
  SynthBuffer out = K::Thud(90.0f, 38.0f, 0.4f);
  out.Mix(K::Click(1200.0f, 0.05f, 59, 0.8f));
  out.Mix(K::Bell(620.0f, 0.1f, 0.45f));
  return out.Mix(V::Noise({.duration = 0.15f, .env = {.attack = 0.001f, .decay = 0.04f}, .cutoff = 800.0f, .gain = 0.6f, .seed = 61}));
}

SynthBuffer SpiderCrawl() {
  constexpr float kTicks[][2] = {{0.00f, 0.9f}, {0.07f, 0.5f}, {0.19f, 0.8f}, {0.26f, 0.4f},
                                 {0.41f, 0.9f}, {0.48f, 0.5f}, {0.60f, 0.7f}, {0.69f, 0.4f}};
  // This 0.8 s bed fixes the loop's length at 35280 samples; the wrapped ticks do not extend it.
  SynthBuffer out = V::Noise({.duration = 0.8f, .env = {.attack = 0.0f, .release = 0.0f}, .cutoff = 900.0f, .gain = 0.12f, .seed = 67});
  // Each tick takes the next seed, 71 to 78, so the clicks differ in their noise. Louder ticks are
  // also higher: gain 0.9 gives 3850 Hz, 0.4 gives 3100 Hz.
  uint32_t seed = 71;
  for (const auto& [at, gain] : kTicks)
    out.MixWrapped(K::Click(2500.0f + 1500.0f * gain, 0.018f, seed++, gain), std::llround(at * kSampleRate));
  return out;
}

SynthBuffer Splash() {
  SynthBuffer out = V::Noise({.duration = 0.65f, .env = {.attack = 0.005f, .decay = 0.2f, .release = 0.1f}, .cutoff = 6000.0f,
                              .cutoffEnd = 500.0f, .gain = 0.8f, .seed = 73});
  constexpr float kBubbles[] = {0.08f, 0.15f, 0.21f, 0.3f, 0.38f};
  // Each bubble slides higher than the one before, from 500-1300 Hz up to 860-1780 Hz. The last
  // ends at 0.43 s, inside the 0.65 s of noise.
  for (int i = 0; i < 5; ++i)
    out.Mix(K::Blip(Wave::Sine, 500.0f + 90.0f * i, 1300.0f + 120.0f * i, 0.05f, 0.02f, 0.35f), kBubbles[i]);
  return out;
}

SynthBuffer Spring() {
  SynthBuffer out = V::Tone({.freq = 180.0f, .freqEnd = 420.0f, .duration = 0.6f, .env = {.attack = 0.002f, .decay = 0.25f, .release = 0.1f},
                             .vibratoHz = 14.0f, .vibratoDepth = 2.0f});
  // An octave above the first tone with the same vibrato, so the two bend together.
  return out.Mix(V::Tone({.wave = Wave::Triangle, .freq = 360.0f, .freqEnd = 840.0f, .duration = 0.4f,
                          .env = {.attack = 0.002f, .decay = 0.12f}, .gain = 0.3f, .vibratoHz = 14.0f, .vibratoDepth = 2.0f}));
}

SynthBuffer Fan() {
  // A single gust rather than a loop: it swells for 0.25 s and dies away over the last 0.45 s, so
  // it needs no seam.
  SynthBuffer out = V::Noise({.duration = 1.0f, .env = {.attack = 0.25f, .release = 0.45f}, .mode = FilterMode::BandPass,
                              .cutoff = 500.0f, .cutoffEnd = 1400.0f, .q = 0.9f, .seed = 79});
  out.Mix(V::Tone({.wave = Wave::Triangle, .freq = 95.0f, .duration = 1.0f, .env = {.attack = 0.2f, .release = 0.45f}, .gain = 0.3f}));
  return Wobble(out, 20.0f, 0.25f);
}

SynthBuffer BoxSlide() {
  SynthBuffer out = V::Noise({.duration = 0.6f + kSeam, .env = {.attack = 0.0f, .release = 0.0f}, .cutoff = 500.0f, .q = 1.2f,
                              .seed = 83});
  out.Mix(V::Noise({.duration = 0.6f + kSeam, .env = {.attack = 0.0f, .release = 0.0f}, .mode = FilterMode::BandPass,
                    .cutoff = 1400.0f, .q = 3.0f, .gain = 0.25f, .seed = 89}));
  // 10 Hz over the remaining 0.6 s is 6 whole swings, so the wobble closes as it does in Saw.
  return Wobble(out, 10.0f, 0.5f).CrossfadeLoop(kSeam);
}

SynthBuffer BoxDrop() {
  SynthBuffer out = K::Thud(160.0f, 70.0f, 0.22f);
  out.Mix(V::Noise({.duration = 0.12f, .env = {.attack = 0.001f, .decay = 0.04f}, .mode = FilterMode::BandPass, .cutoff = 350.0f,
                    .q = 1.5f, .gain = 0.9f, .seed = 97}));
  return out.Mix(K::Click(900.0f, 0.03f, 101, 0.5f));
}

SynthBuffer Switch() {
  SynthBuffer out = K::Click(1500.0f, 0.02f, 103);
  out.Mix(K::Thud(300.0f, 150.0f, 0.1f, 0.7f));
  return out.Mix(K::Click(2200.0f, 0.03f, 107, 0.7f), 0.06f);
}

SynthBuffer Lever() {
  SynthBuffer out;
  // Four clicks 0.035 s apart climb from 1800 to 2550 Hz, then the whole switch sound follows at
  // 0.15 s; a change to Switch is heard here too.
  for (int i = 0; i < 4; ++i) out.Mix(K::Click(1800.0f + 250.0f * i, 0.02f, 109 + i, 0.6f), 0.035f * i);
  return out.Mix(Switch(), 0.15f);
}

SynthBuffer PlatformMoving() {
  // 60 and 120 Hz both complete whole cycles in the 1.0 s loop, so the hum keeps its phase across
  // the seam.
  SynthBuffer out = V::Tone({.wave = Wave::Saw, .freq = 60.0f, .duration = 1.0f + kSeam, .env = {.attack = 0.0f, .release = 0.0f},
                             .gain = 0.6f, .lowpass = 420.0f});
  out.Mix(V::Tone({.freq = 120.0f, .duration = 1.0f + kSeam, .env = {.attack = 0.0f, .release = 0.0f}, .gain = 0.3f}));
  // Clicks at 0, 0.25, 0.5 and 0.75 s; the next pass brings one at 1.0 s, so the rhythm stays
  // even.
  for (int i = 0; i < 4; ++i) out.Mix(K::Click(2000.0f, 0.02f, 113 + i, 0.35f), 0.25f * i);
  return out.CrossfadeLoop(kSeam);
}

SynthBuffer PlatformStop() {
  SynthBuffer out = K::Thud(200.0f, 80.0f, 0.28f);
  out.Mix(K::Click(800.0f, 0.04f, 127, 0.6f));
  return out.Mix(K::Bell(900.0f, 0.1f, 0.2f));
}

// Name, recipe, peak, loop, length in samples (a test checks each against its synthesis).
constexpr SynthRecipe kWorldRecipes[] = {
    {"gate_key_insert", KeyInsert, kEffect, false, 28004},
    {"gate_open", GateOpen, kEffect, false, 68355},
    {"gate_close", GateClose, kEffect, false, 31752},
    {"saw", Saw, kLoop, true, 44100},
    {"saw_stop", SawStop, 0.5f, false, 22050},
    {"spike", Spike, kEffect, false, 33075},
    {"stamper", Stamper, kEffect, false, 30870},
    {"spider_crawl", SpiderCrawl, kLoop, true, 35280},
    {"splash", Splash, kEffect, false, 28665},
    {"spring", Spring, kEffect, false, 26460},
    {"fan", Fan, 0.55f, false, 44100},
    {"box_slide", BoxSlide, kLoop, true, 26460},
    {"box_drop", BoxDrop, kEffect, false, 9702},
    {"switch", Switch, kEffect, false, 4410},
    {"lever", Lever, kEffect, false, 11025},
    {"platform_moving", PlatformMoving, kLoop, true, 44100},
    {"platform_stop", PlatformStop, kEffect, false, 30870},
};

}  // namespace

// Gives a view of the static table above; no sound is synthesized by the call.
std::span<const SynthRecipe> SynthSfxWorld::Recipes() { return kWorldRecipes; }

}  // namespace sound
