#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthRecipe.h"

namespace engine {

namespace data {
class AssetDatabase;
}

// Every sound of the game by name ("coin", "bgm_menu", "die_2"), synthesized by
// the recipes the game registers at start-up: no sound file ships. A clip is
// made on first use and kept for the run, knowing its length at once; its
// samples are made only when something reads them (the mixer of an open sound
// device), so a headless run synthesizes nothing. Made samples are kept in the
// cache folder, when one is named, and read back in later runs.
class ClipLibrary {
 public:
  // Adds a list of recipes; the list must outlive the library (a static table).
  // Adding the same list again changes nothing. The first recipe of a name wins.
  // version names the code the list was built from (a hash of its sources), so a
  // changed recipe never reads the samples of the old one from the cache.
  static void AddRecipes(std::span<const synth::SynthRecipe> recipes, std::string_view version = {});

  // Null for an unknown name.
  static AudioClip* Get(std::string_view name);
  // Makes the samples of every clip: what a run that plays sound does at start,
  // so no clip is made mid-play.
  static void Preload();

  // Where made samples are kept between runs; empty (the default) keeps none.
  static void UseCacheDirectory(std::filesystem::path directory);

  // Lets data files name clips as assets: "@sounds/coin". Each database gets
  // clips of its own that share the library's samples.
  static void RegisterLoader(data::AssetDatabase& database);
  static constexpr const char* kAssetFolder = "sounds";

  static std::vector<std::string_view> Names();
  static const synth::SynthRecipe* Find(std::string_view name);
  // The finished samples of a recipe, levelled to its peak; makes no clip and
  // skips the cache.
  static std::vector<float> Render(const synth::SynthRecipe& recipe);
  // The recipe's samples from the cache, else rendered and stored there.
  static AudioClip::Samples MakeSamples(const synth::SynthRecipe& recipe, std::string_view version);
  // What names a recipe's samples in the cache: its fields, the code version and the format.
  static uint64_t KeyOf(const synth::SynthRecipe& recipe, std::string_view version);
  // How many times this run has rendered a recipe.
  static int64_t RenderCount();
};

}  // namespace engine
