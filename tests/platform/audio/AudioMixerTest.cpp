/*
 * Renders short stereo blocks from a mixer and compares exact samples with a ramp whose values
 * give away which clip sample was read. Each test commits a full list of voices, renders, and
 * often commits again to see how the second list is reconciled with what is already playing.
 * Render moves the mixer forward, so the order and length of the calls decide which position a
 * later commit meets. Output is interleaved: frame i has its left sample at 2 * i and its right
 * sample at 2 * i + 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace {

using Voice = engine::AudioMixer::VoiceState;
// Must exceed kRampFrames + 10, the furthest frame read relative to the ramp.
constexpr int kFrames = 512;

// A ramp 0, 1, 2, ... scaled small, so every sample says where it came from.
std::shared_ptr<const std::vector<float>> Ramp(int n, float step = 1e-4f) {
  std::vector<float> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = step * static_cast<float>(i);
  return std::make_shared<const std::vector<float>>(std::move(v));
}

Voice VoiceOf(std::shared_ptr<const std::vector<float>> pcm, uint64_t id = 1) {
  Voice v;
  v.id = id;
  v.pcm = std::move(pcm);
  // The serial stays fixed, so committing the same voice again counts as continuing it unless a
  // test changes the number.
  v.serial = 1;
  return v;
}

// Advances the mixer by the given frames; a second call returns the block that follows, not the
// same one.
std::vector<float> Render(engine::AudioMixer& mixer, int frames = kFrames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  mixer.Render(out);
  return out;
}

// The first frames already match the ramp at half gain, so a new voice gets no fade-in. Frame 97
// must read 0.5 * 0.0097 = 0.00485.
TEST(AudioMixerTest, FreshVoicePlaysItsSamplesAtOnceInBothChannels) {
  engine::AudioMixer mixer;
  Voice v = VoiceOf(Ramp(4000));
  v.gain = 0.5f;
  mixer.Commit({v});
  const auto out = Render(mixer);
  for (int i = 0; i < kFrames; i += 97) {
    EXPECT_FLOAT_EQ(out[2 * i], 0.5f * 1e-4f * i) << i;
    EXPECT_FLOAT_EQ(out[2 * i + 1], out[2 * i]) << i;
  }
}

TEST(AudioMixerTest, PanSendsAVoiceToOneSide) {
  engine::AudioMixer mixer;
  Voice v = VoiceOf(std::make_shared<const std::vector<float>>(2000, 0.5f));
  v.pan = 1.0f;
  mixer.Commit({v});
  const auto out = Render(mixer);
  EXPECT_FLOAT_EQ(out[2 * 100], 0.0f);
  EXPECT_FLOAT_EQ(out[2 * 100 + 1], 0.5f);
}

// The 32 voices add up to 32.0 per sample before limiting, and each has its own id so that none
// replaces another.
TEST(AudioMixerTest, ManyLoudVoicesNeverLeaveTheUnitRange) {
  engine::AudioMixer mixer;
  std::vector<Voice> voices;
  for (uint64_t id = 1; id <= 32; ++id) voices.push_back(VoiceOf(std::make_shared<const std::vector<float>>(4000, 1.0f), id));
  mixer.Commit(voices);
  for (float s : Render(mixer)) {
    ASSERT_LE(s, 1.0f);
    ASSERT_GE(s, -1.0f);
  }
}

TEST(AudioMixerTest, SoftClipLeavesQuietSignalsAloneAndStaysMonotonic) {
  EXPECT_EQ(engine::AudioMixer::SoftClip(0.5f), 0.5f);
  EXPECT_EQ(engine::AudioMixer::SoftClip(-0.8f), -0.8f);
  // Starts below the lowest allowed output of -1, so the first comparison always has room to pass.
  float previous = -2.0f;
  for (float x = -20.0f; x <= 20.0f; x += 0.01f) {
    const float y = engine::AudioMixer::SoftClip(x);
    ASSERT_GE(y, previous) << x;
    ASSERT_LE(std::fabs(y), 1.0f) << x;
    previous = y;
  }
}

// In the first case the mixer stands at 512 and the engine says 300, a gap of 212 that is ignored.
// In the second the mixer has wrapped to (19800 + 512) % 20000 = 312 while the engine says 19950.
// Plain subtraction gives 19638, but around the loop they are only 362 apart, so drift has to be
// measured across the seam.
TEST(AudioMixerTest, SameSerialContinuesWhereTheMixerIsWhileTheEngineIsClose) {
  struct Case {
    const char* name;
    bool loop;
    int64_t start, engineLater;  // where the engine started the voice, and where it says it is a buffer later
  };
  const Case cases[] = {
      {"engine a little behind", false, 0, 300},
      {"engine not yet past the loop's seam", true, 19800, 19950},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::AudioMixer mixer;
    Voice v = VoiceOf(Ramp(20000, 1e-5f));
    v.loop = c.loop;
    v.position = c.start;
    mixer.Commit({v});
    Render(mixer);
    v.position = c.engineLater;
    mixer.Commit({v});
    const auto out = Render(mixer);
    const int64_t expected = (c.start + kFrames) % 20000;
    EXPECT_FLOAT_EQ(out[2 * engine::AudioMixer::kRampFrames], 1e-5f * (expected + engine::AudioMixer::kRampFrames))
        << "no jump, no click";
  }
}

// After one block the mixer stands at 512. The seek is obeyed because its serial changed; the
// drift case keeps serial 1 and jumps because 12000 is 11488 samples away.
TEST(AudioMixerTest, NewSerialOrLargeDriftJumpsToTheEnginesPosition) {
  struct Case {
    const char* name;
    uint32_t serial;
    int64_t position;
  };
  const Case cases[] = {{"seek", 2, 3000}, {"drift", 1, 12000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::AudioMixer mixer;
    Voice v = VoiceOf(Ramp(20000, 1e-5f));  // stays under the limiter's knee
    mixer.Commit({v});
    Render(mixer);
    v.serial = c.serial;
    v.position = c.position;
    mixer.Commit({v});
    const auto out = Render(mixer);
    // Past the short ramp that hides the jump, the samples come from the new position.
    const int i = engine::AudioMixer::kRampFrames + 10;
    EXPECT_FLOAT_EQ(out[2 * i], 1e-5f * (c.position + i));
  }
}

TEST(AudioMixerTest, VoiceLeftOutOfACommitFadesOutThenGoes) {
  engine::AudioMixer mixer;
  mixer.Commit({VoiceOf(std::make_shared<const std::vector<float>>(40000, 0.5f))});
  Render(mixer);
  // An empty list is how a voice is told to go: whatever is missing from the newest commit is
  // released.
  mixer.Commit({});
  const auto out = Render(mixer);
  EXPECT_GT(out[0], 0.4f) << "no cut to silence";
  EXPECT_FLOAT_EQ(out[2 * engine::AudioMixer::kRampFrames + 2], 0.0f);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(AudioMixerTest, OneShotThatRanOutStaysSilentWhileTheEngineStillCountsIt) {
  engine::AudioMixer mixer;
  Voice v = VoiceOf(std::make_shared<const std::vector<float>>(600, 0.5f));
  mixer.Commit({v});
  Render(mixer, 1024);  // plays all 600 samples
  // Resuming from here would replay the last 100 samples.
  v.position = 500;  // the engine has not seen the end yet
  mixer.Commit({v});
  for (float s : Render(mixer)) ASSERT_EQ(s, 0.0f);
}

TEST(AudioMixerTest, LoopingVoiceWrapsToItsStart) {
  engine::AudioMixer mixer;
  Voice v = VoiceOf(Ramp(300));
  v.loop = true;
  mixer.Commit({v});
  const auto out = Render(mixer);
  // Frame 310 of a 300-sample loop reads sample 10.
  EXPECT_FLOAT_EQ(out[2 * 310], 1e-4f * 10);
}

// Half the output rate means half a sample per frame: frame 200 reads sample 100, and frame 201
// falls midway between 100 and 101, which only interpolation gets right.
TEST(AudioMixerTest, SlowerClipRateIsResampled) {
  engine::AudioMixer mixer(44100);
  Voice v = VoiceOf(Ramp(4000));
  v.sampleRate = 22050;
  mixer.Commit({v});
  const auto out = Render(mixer);
  EXPECT_NEAR(out[2 * 200], 1e-4f * 100, 1e-6f);
  EXPECT_NEAR(out[2 * 201], 1e-4f * 100.5f, 1e-6f);
}

}  // namespace
