/*
 * Checks the synthesizer's building blocks one by one, then the tone, buffer and sequence code
 * that combines them. Signals are judged by measurements, mainly rising zero crossings for pitch
 * and RMS for level, so the tests don't depend on exact waveforms. Oscillators, envelopes, filters
 * and noise carry state from sample to sample, so each measurement starts with new ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/SynthBuffer.h"
#include "platform/audio/SynthEnvelope.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthOscillator.h"
#include "platform/audio/SynthSequence.h"
#include "platform/audio/SynthVoice.h"

namespace {

using namespace engine::synth;

// Counts a step from below zero to zero or above, so a sample landing exactly on zero is counted
// once: -0.1, 0, 0.1 gives one crossing.
int RisingZeroCrossings(const std::vector<float>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0.0f && s[i] >= 0.0f;
  return n;
}

// Needs at least one sample, since it divides by the size.
float Rms(const std::vector<float>& s) {
  double sum = 0.0;
  for (float x : s) sum += double(x) * x;
  return static_cast<float>(std::sqrt(sum / s.size()));
}

TEST(SynthOscillatorTest, EveryWaveRunsAtItsFrequencyWithinUnitRange) {
  for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
    SCOPED_TRACE(static_cast<int>(wave));
    SynthOscillator osc(wave, 0.5f, 0.3f);  // off zero, so each cycle crosses once
    std::vector<float> s(kSampleRate);
    for (float& x : s) x = osc.Next(441.0f);
    // One second at 441 Hz holds 441 cycles; the tolerance of 1 covers a cycle cut by the ends of
    // the buffer.
    EXPECT_NEAR(RisingZeroCrossings(s), 441, 1);
    for (float x : s) ASSERT_LE(std::fabs(x), 1.1f);
  }
}

// A plain pulse between -1 and 1 that is high for a tenth of the cycle averages 0.1 - 0.9 = -0.8.
// The mean near zero therefore requires the oscillator to compensate for the width.
TEST(SynthOscillatorTest, NarrowPulsesCarryNoDcOffset) {
  for (float width : {0.1f, 0.25f, 0.5f, 0.8f}) {
    SynthOscillator osc(Wave::Square, width);
    double sum = 0.0;
    for (int i = 0; i < kSampleRate; ++i) sum += osc.Next(441.0f);
    EXPECT_NEAR(sum / kSampleRate, 0.0, 0.01) << width;
  }
}

TEST(SynthEnvelopeTest, RisesOverTheAttackDecaysToSustainAndClosesAtTheEnd) {
  const int n = kSampleRate;
  SynthEnvelope env({.attack = 0.1f, .decay = 0.05f, .sustain = 0.3f, .release = 0.1f}, n);
  std::vector<float> g(n);
  for (float& x : g) x = env.Next();
  EXPECT_FLOAT_EQ(g[0], 0.0f) << "no click at the start";
  EXPECT_NEAR(g[kSampleRate / 10], 1.0f, 0.01f);
  // Half a second is eight decay times past the end of the attack, so the level has settled on the
  // sustain.
  EXPECT_NEAR(g[kSampleRate / 2], 0.3f, 0.01f);
  EXPECT_LT(g[n - 1], 0.001f) << "no click at the end";
}

TEST(SynthFilterTest, EachModePassesItsBandAndCutsTheOther) {
  struct Case {
    FilterMode mode;
    float passHz, cutHz;
  };
  for (const Case& c : {Case{FilterMode::LowPass, 200, 8000}, Case{FilterMode::HighPass, 8000, 200},
                        Case{FilterMode::BandPass, 1000, 10000}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Builds a new filter and oscillator for each frequency, so nothing rings over from the
    // previous measurement. The filter stays at 1000 Hz while the tone changes.
    auto levelAt = [&c](float hz) {
      SynthFilter f(c.mode, 1000.0f);
      SynthOscillator osc;
      std::vector<float> s(kSampleRate / 4);
      for (float& x : s) x = f.Process(osc.Next(hz));
      return Rms(s);
    };
    // A factor of 4 in RMS is about 12 dB.
    EXPECT_GT(levelAt(c.passHz), 4.0f * levelAt(c.cutHz));
  }
}

TEST(SynthNoiseTest, FixedSeedRepeatsAndSeedsDiffer) {
  SynthNoise a(5), b(5), c(6);
  double mean = 0.0;
  bool differs = false;
  for (int i = 0; i < 10000; ++i) {
    const float x = a.Next();
    ASSERT_EQ(x, b.Next());
    // One differing sample is enough; two seeds may still agree at single positions.
    differs |= x != c.Next();
    mean += x;
  }
  EXPECT_TRUE(differs);
  EXPECT_NEAR(mean / 10000, 0.0, 0.03);
}

TEST(SynthToneTest, GlideEndsAtItsTargetPitch) {
  // Without an attack the tone starts at full level, and only the tail is measured. A pitch stuck
  // at 200 Hz would give about 20 crossings there, far below the 74 to 82 accepted.
  SynthBuffer b = SynthVoice::Tone({.freq = 200.0f, .freqEnd = 800.0f, .duration = 1.0f, .env = {.attack = 0.0f}});
  const std::vector<float> last(b.samples().end() - kSampleRate / 10, b.samples().end());
  EXPECT_NEAR(RisingZeroCrossings(last), 78, 4) << "about 780 Hz over the last tenth of a second";
}

TEST(SynthBufferTest, WrappedMixRingsIntoTheStartOfALoop) {
  SynthBuffer loop = SynthBuffer::OfSamples(100);
  SynthBuffer note = SynthBuffer::OfSamples(30);
  for (int i = 0; i < 30; ++i) note[i] = 1.0f;
  // The note fills samples 90 to 99, and its other 20 wrap to 0 to 19. The loop keeps its length,
  // and sample 20 is the first one untouched.
  loop.MixWrapped(note, 90);
  EXPECT_EQ(loop.size(), 100);
  EXPECT_EQ(loop[95], 1.0f);
  EXPECT_EQ(loop[19], 1.0f);
  EXPECT_EQ(loop[20], 0.0f);
}

TEST(SynthSequenceTest, NotesLandOnTheirBeats) {
  SynthSequence seq(120.0f);  // half a second a beat
  seq.Add({.beat = 2.0f, .beats = 0.1f, .midi = 69});
  SynthBuffer out;
  // The instrument uses only the length it is given and returns a constant 1, so the first
  // non-zero sample marks where the note was placed.
  seq.Render(out, [](float, float seconds, float) {
    SynthBuffer b(seconds);
    for (float& x : b.samples()) x = 1.0f;
    return b;
  });
  // Beat 2 at half a second a beat starts at one second, which is index kSampleRate. The output
  // buffer begins empty, so Render has to grow it.
  EXPECT_EQ(out[kSampleRate - 1], 0.0f);
  EXPECT_EQ(out[kSampleRate], 1.0f);
  EXPECT_FLOAT_EQ(SynthSequence::Hz(69), 440.0f);
  // Twelve semitones up doubles the frequency.
  EXPECT_FLOAT_EQ(SynthSequence::Hz(81), 880.0f);
}

}  // namespace
