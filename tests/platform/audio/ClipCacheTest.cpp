/*
 * Checks the disk cache of rendered clip samples: a hit gives back the same samples without
 * rendering, a damaged file or a changed recipe causes a new render that takes over the file, and
 * nothing is kept without a folder or for a name that leads out of it. The tests go through Make,
 * which tells a hit from a miss by the library's render counter. Folder and counter are static
 * state of ClipLibrary, so the fixture sets the folder before each test and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/audio/ClipLibrary.h"
#include "platform/storage/ScratchDir.h"

namespace {

using engine::ClipLibrary;
using engine::synth::SynthBuffer;
using engine::synth::SynthRecipe;

constexpr int64_t kToneSamples = 441;

// A repeatable pattern between -1 and 1: sample 0 gives (0 - 50) / 50 = -1, sample 1 gives (37 -
// 50) / 50 = -0.26.
SynthBuffer Tone() {
  SynthBuffer b = SynthBuffer::OfSamples(kToneSamples);
  for (int64_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>((i * 37) % 101 - 50) / 50.0f;
  return b;
}

constexpr SynthRecipe kTone{"cache_tone", Tone, 0.5f, false, kToneSamples};
constexpr const char* kVersion = "v1";

// A cache folder of the test's own; the library's cache is put back to none after.
class ClipCacheTest : public ::testing::Test {
 protected:
  ClipCacheTest() { ClipLibrary::UseCacheDirectory(scratch.path()); }
  ~ClipCacheTest() override { ClipLibrary::UseCacheDirectory({}); }

  // The samples and whether making them rendered the recipe.
  std::pair<std::vector<float>, bool> Make(const SynthRecipe& recipe, const char* version = kVersion) {
    // The counter runs on across calls and tests, so only the difference over this one call says
    // whether it rendered.
    const int64_t before = ClipLibrary::RenderCount();
    auto samples = ClipLibrary::MakeSamples(recipe, version);
    return {*samples, ClipLibrary::RenderCount() != before};
  }
  // The file is named after the recipe, which is why recipes that share a name compete for one
  // file.
  std::filesystem::path File() const { return scratch.path() / "cache_tone.clip"; }

  ScratchDir scratch;
};

TEST_F(ClipCacheTest, AHitReturnsTheRenderedSamplesWithoutRendering) {
  const auto [first, renderedFirst] = Make(kTone);
  EXPECT_TRUE(renderedFirst);
  EXPECT_EQ(first, ClipLibrary::Render(kTone));
  ASSERT_TRUE(std::filesystem::is_regular_file(File()));

  const auto [again, renderedAgain] = Make(kTone);
  EXPECT_FALSE(renderedAgain);
  EXPECT_EQ(again, first) << "bit for bit";
}

TEST_F(ClipCacheTest, ADamagedFileIsMadeAnewAndReplaced) {
  // Each entry edits the bytes of a good file. The XOR edits are sure to change their byte,
  // whatever its value was.
  const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages = {
      {"empty", [](std::string& f) { f.clear(); }},
      {"cut short", [](std::string& f) { f.resize(f.size() - 4); }},
      {"header only", [](std::string& f) { f.resize(40); }},
      {"longer", [](std::string& f) { f += "more"; }},
      {"foreign magic", [](std::string& f) { f[0] = 'X'; }},
      {"other format version", [](std::string& f) { f[8] ^= 0x7f; }},
      {"one sample changed", [](std::string& f) { f[f.size() / 2] ^= 0x10; }},
      {"checksum changed", [](std::string& f) { f[32] ^= 0x01; }},
  };
  const std::vector<float> good = ClipLibrary::Render(kTone);
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    // Makes sure a good file is there to be damaged.
    Make(kTone);
    std::string file = ScratchDir::Read(File());
    damage(file);
    ScratchDir::Write(File(), file);

    const auto [samples, rendered] = Make(kTone);
    // A render with the right samples shows that nothing of the damaged file reaches the caller.
    EXPECT_TRUE(rendered);
    EXPECT_EQ(samples, good);
    EXPECT_FALSE(Make(kTone).second) << "the damaged file was replaced by a good one";
  }
}

TEST_F(ClipCacheTest, AChangedRecipeMissesAndItsSamplesTakeTheFileOver) {
  struct Change {
    const char* what;
    SynthRecipe recipe;
    const char* version;
  };
  const Change changes[] = {
      {"peak", {"cache_tone", Tone, 0.6f, false, kToneSamples}, kVersion},
      {"loop", {"cache_tone", Tone, 0.5f, true, kToneSamples}, kVersion},
      {"length", {"cache_tone", Tone, 0.5f, false, kToneSamples + 1}, kVersion},
      {"code version", kTone, "v2"},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Puts the plain recipe's file back, so each change is compared with that and not with the
    // change before it.
    Make(kTone);
    EXPECT_TRUE(Make(change.recipe, change.version).second);
  }
  // The new recipe's samples replace the old ones, which then miss in turn.
  const SynthRecipe& louder = changes[0].recipe;
  // The loop ended with the "v2" samples in the file, so this call renders the louder ones and the
  // next can be a hit.
  Make(louder);
  const auto [peaked, rendered] = Make(louder);
  EXPECT_FALSE(rendered);
  EXPECT_FLOAT_EQ(*std::max_element(peaked.begin(), peaked.end()), 0.6f);
  EXPECT_TRUE(Make(kTone).second);
}

TEST_F(ClipCacheTest, WithoutAFolderOrForAnUnsafeNameNothingIsKept) {
  // Joined to the folder, this name would put the file beside the scratch folder, which is where
  // the check below looks.
  constexpr SynthRecipe kEscaping{"../escaping", Tone, 0.5f, false, kToneSamples};
  EXPECT_TRUE(Make(kEscaping).second);
  // Rendering a second time shows that the first result was not kept.
  EXPECT_TRUE(Make(kEscaping).second);
  EXPECT_FALSE(std::filesystem::exists(scratch.path().parent_path() / "escaping.clip"));

  ClipLibrary::UseCacheDirectory({});
  EXPECT_TRUE(Make(kTone).second);
  EXPECT_TRUE(Make(kTone).second);
  EXPECT_FALSE(std::filesystem::exists(scratch.path()));
}

}  // namespace
