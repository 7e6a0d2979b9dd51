/*
 * Builds the effects of screens and popups by layering clicks, blips, bells and noise in one
 * buffer, where the layer that ends last sets the clip's length. Most of them peak at kInterface,
 * while cash and firework use the louder kEffect. Firework is the one that scatters its parts,
 * drawing times and pitches from a seeded noise source.
 */
#include "sound/recipes/SynthSfxUi.h"

#include "platform/audio/SynthKit.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthSequence.h"
#include "platform/audio/SynthVoice.h"
#include "sound/recipes/EffectKit.h"

namespace sound {

using namespace engine::synth;  // the synthesizer's voices, envelopes and filters

namespace {

using K = SynthKit;
using V = SynthVoice;

constexpr float kInterface = 0.5f;  // interface sounds sit under the game's

SynthBuffer Popup() {
  SynthBuffer out = K::Blip(Wave::Sine, 380.0f, 900.0f, 0.13f, 0.045f);
  return out.Mix(V::Noise({.duration = 0.08f, .env = {.attack = 0.005f, .decay = 0.02f}, .mode = FilterMode::BandPass,
                           .cutoff = 1200.0f, .cutoffEnd = 3000.0f, .gain = 0.3f, .seed = 131}));
}

SynthBuffer ButtonClick() {
  SynthBuffer out = K::Click(2500.0f, 0.025f, 137);
  return out.Mix(V::Tone({.freq = 1600.0f, .duration = 0.035f, .env = {.attack = 0.0005f, .decay = 0.008f}, .gain = 0.6f}));
}

SynthBuffer SwitchTarget() {
  // Equal start and end frequencies hold the first blip level; the second, a fifth higher, rises
  // by 2% and starts 0.01 s before the first ends.
  SynthBuffer out = K::Blip(Wave::Triangle, Hz(76), Hz(76), 0.08f, 0.04f);
  return out.Mix(K::Blip(Wave::Triangle, Hz(83), Hz(83) * 1.02f, 0.14f, 0.06f), 0.07f);
}

SynthBuffer Cash() {
  SynthBuffer out = K::Click(3000.0f, 0.04f, 139);
  out.Mix(V::Noise({.duration = 0.06f, .env = {.attack = 0.001f, .decay = 0.015f}, .mode = FilterMode::HighPass, .cutoff = 5000.0f,
                    .gain = 0.5f, .seed = 149}));
  out.Mix(K::Bell(Hz(96), 0.25f, 0.7f), 0.05f);
  return out.Mix(K::Bell(Hz(100), 0.35f, 0.8f), 0.11f);
}

SynthBuffer SpinTick() {
  SynthBuffer out = K::Click(1800.0f, 0.02f, 151);
  return out.Mix(K::Blip(Wave::Sine, 1100.0f, 900.0f, 0.03f, 0.008f, 0.7f));
}

SynthBuffer Firework() {
  SynthBuffer out = K::Thud(200.0f, 60.0f, 0.25f);
  out.Mix(V::Noise({.duration = 0.3f, .env = {.attack = 0.001f, .decay = 0.08f}, .cutoff = 3000.0f, .gain = 0.8f, .seed = 157}));
  SynthNoise scatter(163);  // crackle times and pitches, the same every run
  for (int i = 0; i < 40; ++i) {
    // With noise between -1 and 1 the crackles fall between 0.2 and 1.2 s. The time is drawn
    // before the pitch, and swapping the two draws would change the whole pattern.
    const float at = 0.2f + 0.5f * (1.0f + scatter.Next());
    // Later crackles are quieter: 0.57 at 0.2 s, down to 0.15 at 1.2 s.
    const float gain = 0.5f * (1.3f - at / 1.2f);
    // Each click has its own seed, 167 to 206, so the crackles do not repeat one noise.
    out.Mix(K::Click(3000.0f + 1500.0f * scatter.Next(), 0.012f, 167 + i, gain), at);
  }
  return out;
}

// Name, recipe, peak, loop, length in samples (a test checks each against its synthesis).
constexpr SynthRecipe kUiRecipes[] = {
    {"popup", Popup, kInterface, false, 5733},
    {"button_click", ButtonClick, kInterface, false, 1544},
    {"switch_target", SwitchTarget, kInterface, false, 9261},
    {"cash", Cash, kEffect, false, 46746},
    {"spin_tick", SpinTick, kInterface, false, 1323},
    {"firework", Firework, kEffect, false, 53076},
};

}  // namespace

std::span<const SynthRecipe> SynthSfxUi::Recipes() { return kUiRecipes; }

}  // namespace sound
