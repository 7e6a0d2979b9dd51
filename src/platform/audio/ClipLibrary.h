#pragma once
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
// made on first use and kept for the run; Preload makes them all at start so
// none is made mid-play.
class ClipLibrary {
 public:
  // Adds a list of recipes; the list must outlive the library (a static table).
  // Adding the same list again changes nothing. The first recipe of a name wins.
  static void AddRecipes(std::span<const synth::SynthRecipe> recipes);

  // Null for an unknown name.
  static AudioClip* Get(std::string_view name);
  static void Preload();

  // Lets data files name clips as assets: "@sounds/coin". Each database gets
  // clips of its own that share the library's samples.
  static void RegisterLoader(data::AssetDatabase& database);
  static constexpr const char* kAssetFolder = "sounds";

  static std::vector<std::string_view> Names();
  static const synth::SynthRecipe* Find(std::string_view name);
  // The finished samples of a recipe, levelled to its peak; makes no clip.
  static std::vector<float> Render(const synth::SynthRecipe& recipe);
};

}  // namespace engine
