/*
 * Checks the synthesized sound library: required names resolve, listed clips have sane samples,
 * and rendering is repeatable. Most tests walk Names() and take two views of one name, Get() for
 * the finished clip and Find() for its recipe, whose peak, loop flag and sample count are the
 * expected values. Render() makes a fresh set of samples to hold against the kept clip. The last
 * test reaches clips through an AssetDatabase, which needs RegisterLoader() before it can resolve
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/data/AssetDatabase.h"

namespace {

// Every clip scene files name; renaming one breaks levels, so it fails here first.
const char* const kRequired[] = {
    "jump", "land", "coin", "key", "heart", "magnet", "pickup",
    "gate_key_insert", "gate_open", "gate_close",
    "saw", "saw_stop", "spike", "stamper", "spider_crawl", "splash",
    "spring", "fan", "box_slide", "box_drop", "switch", "lever", "platform_moving", "platform_stop",
    "die_1", "die_2", "die_3", "revive_1", "revive_2", "revive_3",
    "win_1", "win_2", "win_3", "lose_1", "lose_2",
    "popup", "button_click", "switch_target", "cash", "spin_tick", "firework",
    "start_jingle", "bgm_menu", "bgm_level",
};

// Root mean square, summed in double so that small squares are not lost in a long clip. The
// divisor is at least 1, so an empty span gives 0 instead of 0/0. Samples 0.6 and -0.8 give
// sqrt(1.0 / 2), about 0.71.
float Rms(std::span<const float> s) {
  const double sum = std::accumulate(s.begin(), s.end(), 0.0, [](double a, float x) { return a + double(x) * x; });
  return static_cast<float>(std::sqrt(sum / std::max<size_t>(1, s.size())));
}

TEST(ClipLibraryTest, EveryClipTheGameNamesExists) {
  for (const char* name : kRequired) EXPECT_NE(engine::ClipLibrary::Get(name), nullptr) << name;
  EXPECT_EQ(engine::ClipLibrary::Get("no_such_sound"), nullptr);
}

TEST(ClipLibraryTest, EveryClipIsAudibleFiniteWithinItsPeakAndOfASensibleLength) {
  for (std::string_view name : engine::ClipLibrary::Names()) {
    SCOPED_TRACE(std::string(name));
    const engine::AudioClip* clip = engine::ClipLibrary::Get(name);
    ASSERT_NE(clip, nullptr);
    const auto* recipe = engine::ClipLibrary::Find(name);
    const bool music = name.starts_with("bgm_");
    EXPECT_GT(clip->length(), 0.02);
    EXPECT_LT(clip->length(), music ? 16.0 : 3.0);
    float peak = 0.0f;
    for (float s : clip->samples()) {
      // Checked apart from the peak because std::max(peak, NaN) keeps the old peak, so a NaN would
      // pass unseen.
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_NEAR(peak, recipe->peak, 1e-4f);
    // The floor scales with the recipe: a peak of 0.5 needs an RMS above 0.01. One full-peak
    // sample among 10,000 with the rest silent reaches just 0.01 of the peak and fails.
    EXPECT_GT(Rms(clip->samples()), 0.02f * recipe->peak) << "a clip must be more than a click";
  }
}

TEST(ClipLibraryTest, NoTwoClipsSoundTheSame) {
  const auto names = engine::ClipLibrary::Names();
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size()) << "names are unique";
  for (size_t a = 0; a < names.size(); ++a)
    for (size_t b = a + 1; b < names.size(); ++b) {
      const auto sa = engine::ClipLibrary::Get(names[a])->samples();
      const auto sb = engine::ClipLibrary::Get(names[b])->samples();
      // The size test comes first because this form of std::equal takes no end for sb and would
      // read past a shorter clip.
      EXPECT_FALSE(sa.size() == sb.size() && std::equal(sa.begin(), sa.end(), sb.begin())) << names[a] << " = " << names[b];
    }
}

TEST(ClipLibraryTest, LoopsHaveNoSeam) {
  for (std::string_view name : engine::ClipLibrary::Names()) {
    if (!engine::ClipLibrary::Find(name)->loop) continue;
    SCOPED_TRACE(std::string(name));
    const auto s = engine::ClipLibrary::Get(name)->samples();
    float largestStep = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    // A loop steps from the last sample back to the first. With a back of 0.05, a front of -0.02
    // and a largest inner step of 0.1, the wrap of 0.07 passes.
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << "the wrap jumps more than the clip ever does";
  }
}

TEST(ClipLibraryTest, SynthesisIsTheSameEveryTime) {
  for (const char* name : {"splash", "firework", "bgm_level"}) {
    // Rendered anew, since a second Get() returns the kept clip and would compare it with itself.
    const std::vector<float> again = engine::ClipLibrary::Render(*engine::ClipLibrary::Find(name));
    const auto first = engine::ClipLibrary::Get(name)->samples();
    EXPECT_TRUE(std::equal(first.begin(), first.end(), again.begin(), again.end())) << name;
  }
}

// Game logic waits on a clip's length in runs that never make its samples.
TEST(ClipLibraryTest, EveryClipsLengthIsKnownWithoutItsSamplesAndIsTheSynthesizedOne) {
  for (std::string_view name : engine::ClipLibrary::Names()) {
    SCOPED_TRACE(std::string(name));
    const auto* recipe = engine::ClipLibrary::Find(name);
    EXPECT_EQ(engine::ClipLibrary::Get(name)->sampleCount(), recipe->samples);
    EXPECT_EQ(static_cast<int64_t>(engine::ClipLibrary::Render(*recipe).size()), recipe->samples)
        << "the recipe table's length is not what the recipe makes";
  }
}

TEST(ClipLibraryTest, ClipIsMadeOnceAndKept) {
  EXPECT_EQ(engine::ClipLibrary::Get("coin"), engine::ClipLibrary::Get("coin"));
  EXPECT_EQ(engine::ClipLibrary::Get("coin")->name, "coin");
}

TEST(ClipLibraryTest, DataFilesReachClipsAsSoundAssets) {
  engine::data::AssetDatabase database;
  engine::ClipLibrary::RegisterLoader(database);
  std::string error;
  // The cast gives null for a failed lookup and also for an asset of another type.
  auto* clip = dynamic_cast<engine::AudioClip*>(database.ResolveRef("@sounds/coin", error));
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->pcm(), engine::ClipLibrary::Get("coin")->pcm()) << "samples are shared with the library";
  EXPECT_EQ(database.ResolveRef("@sounds/no_such_sound", error), nullptr);
  EXPECT_NE(error.find("no_such_sound"), std::string::npos);
}

}  // namespace
