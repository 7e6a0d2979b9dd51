#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>

#include "platform/audio/SynthOscillator.h"
#include "platform/data/AssetDatabase.h"

namespace engine {

namespace {

using Store = std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>;

Store& Clips() {
  // The handle table must outlive the clips, so it is made first (and freed last).
  static Store store = (ObjectTable::LiveCount(), Store{});
  return store;
}

// The recipe lists the game registered, in registration order.
std::vector<std::span<const synth::SynthRecipe>>& Books() {
  static std::vector<std::span<const synth::SynthRecipe>> books;
  return books;
}

}  // namespace

void ClipLibrary::AddRecipes(std::span<const synth::SynthRecipe> recipes) {
  auto& books = Books();
  const bool known = std::any_of(books.begin(), books.end(), [&](auto book) { return book.data() == recipes.data(); });
  if (!known) books.push_back(recipes);
}

const synth::SynthRecipe* ClipLibrary::Find(std::string_view name) {
  for (const auto& book : Books())
    for (const synth::SynthRecipe& r : book)
      if (name == r.name) return &r;
  return nullptr;
}

std::vector<std::string_view> ClipLibrary::Names() {
  std::vector<std::string_view> names;
  for (const auto& book : Books())
    for (const synth::SynthRecipe& r : book) names.emplace_back(r.name);
  return names;
}

std::vector<float> ClipLibrary::Render(const synth::SynthRecipe& recipe) {
  synth::SynthBuffer buffer = recipe.make();
  buffer.Normalize(recipe.peak);
  return std::move(buffer).Take();
}

AudioClip* ClipLibrary::Get(std::string_view name) {
  Store& clips = Clips();
  if (auto it = clips.find(name); it != clips.end()) return it->second.get();
  const synth::SynthRecipe* recipe = Find(name);
  if (!recipe) return nullptr;
  auto clip = std::make_unique<AudioClip>(std::string(name), Render(*recipe), synth::kSampleRate);
  return clips.emplace(std::string(name), std::move(clip)).first->second.get();
}

void ClipLibrary::RegisterLoader(data::AssetDatabase& database) {
  database.RegisterLoader(kAssetFolder, [](data::AssetDatabase&, const std::string& path, std::string& error)
                                            -> std::unique_ptr<data::Asset> {
    const std::string name = path.substr(path.find('/') + 1);
    const AudioClip* shared = Get(name);
    if (!shared) {
      error = "no synthesized sound named \"" + name + "\"";
      return nullptr;
    }
    return std::make_unique<AudioClip>(name, shared->pcm(), shared->sampleRate());
  });
}

void ClipLibrary::Preload() {
  for (std::string_view name : Names()) Get(name);
}

}  // namespace engine
