/*
 * Checks audio clips whose samples come from a function that runs on the first read, while name,
 * length and rate are known from the start. A counting source shows how often the samples are
 * made, and clips with too many, too few or no samples show the promised length being kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace {

using engine::AudioClip;

// The counter is held by reference, so it must outlive the clip. The samples are owned by the
// returned function, and each call builds a new vector.
AudioClip::SampleSource Counting(std::vector<float> samples, int& calls) {
  return [samples = std::move(samples), &calls] {
    ++calls;
    return std::make_shared<const std::vector<float>>(samples);
  };
}

TEST(AudioClipTest, ALazyClipKnowsItsLengthAndMakesItsSamplesOnceWhenRead) {
  int calls = 0;
  const AudioClip clip("tone", 4, 44100, Counting({0.1f, 0.2f, 0.3f, 0.4f}, calls));
  EXPECT_EQ(clip.sampleCount(), 4);
  EXPECT_DOUBLE_EQ(clip.length(), 4.0 / 44100);
  EXPECT_FALSE(clip.samplesMade());
  EXPECT_EQ(calls, 0);

  EXPECT_EQ(std::vector<float>(clip.samples().begin(), clip.samples().end()),
            (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(clip.pcm(), clip.pcm());
  EXPECT_TRUE(clip.samplesMade());
  EXPECT_EQ(calls, 1);
}

TEST(AudioClipTest, MadeSamplesAreFittedToTheLengthTheClipPromised) {
  struct Case {
    const char* what;
    std::vector<float> made;
    std::vector<float> read;
  };
  const Case cases[] = {
      {"longer: cut", {1, 2, 3, 4}, {1, 2, 3}},
      {"shorter: padded with silence", {1}, {1, 0, 0}},
      {"none", {}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int calls = 0;
    const AudioClip clip("fit", 3, 44100, Counting(c.made, calls));
    EXPECT_EQ(std::vector<float>(clip.samples().begin(), clip.samples().end()), c.read);
    EXPECT_EQ(clip.sampleCount(), 3);
  }
  // A null source is allowed, and the clip still yields as many samples as it promised.
  const AudioClip noSource("silent", 2, 44100, nullptr);
  EXPECT_EQ(noSource.samples().size(), 2u);
}

}  // namespace
