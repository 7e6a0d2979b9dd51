/*
 * Turns registered recipes into named clips. Recipe lists are added first; Get then finds a name,
 * builds a clip that knows its length but holds only a function for its samples, and keeps it in a
 * shared map. When that function runs, MakeSamples tries the disk cache and otherwise renders the
 * recipe and stores the result. The lists, clips, cache and render count are function-local
 * statics, so they exist from first use whatever the initialization order.
 */
#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/ClipCache.h"
#include "platform/audio/SynthOscillator.h"
#include "platform/data/AssetDatabase.h"
#include "platform/math/BitCast.h"

namespace engine {

namespace {

using Store = std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>;

Store& Clips() {
  // The handle table must outlive the clips, so it is made first (and freed last).
  static Store store = (ObjectTable::LiveCount(), Store{});
  return store;
}

struct Book {
  std::span<const synth::SynthRecipe> recipes;
  std::string version;
};

// The recipe lists the game registered, in registration order.
std::vector<Book>& Books() {
  static std::vector<Book> books;
  return books;
}

struct Entry {
  const synth::SynthRecipe* recipe = nullptr;
  std::string version;  // a copy: the book list may grow and move
};

// Searches lists in registration order, so the first recipe of a name wins; an unknown name gives
// a null recipe.
Entry FindEntry(std::string_view name) {
  for (const Book& book : Books())
    for (const synth::SynthRecipe& r : book.recipes)
      if (name == r.name) return {&r, book.version};
  return {};
}

std::optional<ClipCache>& Cache() {
  static std::optional<ClipCache> cache;
  return cache;
}

std::atomic<int64_t>& Renders() {
  static std::atomic<int64_t> renders{0};
  return renders;
}

// Mono float samples at kSampleRate, levelled to the recipe's peak: bumped when that changes.
constexpr uint32_t kClipFormat = 1;

// A 64-bit FNV-1a hash. Byte order counts, so changing the order of the calls in KeyOf changes
// every key.
struct KeyHash {
  uint64_t h = 0xcbf29ce484222325ull;
  void Bytes(const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) h = (h ^ static_cast<const unsigned char*>(data)[i]) * 0x100000001b3ull;
  }
  void Text(std::string_view s) {
    // The length goes in first so neighbouring texts cannot run together: "ab" then "c" differs
    // from "a" then "bc".
    const uint64_t size = s.size();
    Bytes(&size, sizeof size);
    Bytes(s.data(), s.size());
  }
  template <typename T>
  void Value(T v) {
    Bytes(&v, sizeof v);
  }
};

}  // namespace

// A list is recognised by its address, so adding it again with another version keeps the first
// version.
void ClipLibrary::AddRecipes(std::span<const synth::SynthRecipe> recipes, std::string_view version) {
  auto& books = Books();
  const bool known =
      std::any_of(books.begin(), books.end(), [&](const Book& b) { return b.recipes.data() == recipes.data(); });
  if (!known) books.push_back({recipes, std::string(version)});
}

const synth::SynthRecipe* ClipLibrary::Find(std::string_view name) { return FindEntry(name).recipe; }

std::vector<std::string_view> ClipLibrary::Names() {
  std::vector<std::string_view> names;
  for (const Book& book : Books())
    for (const synth::SynthRecipe& r : book.recipes) names.emplace_back(r.name);
  return names;
}

std::vector<float> ClipLibrary::Render(const synth::SynthRecipe& recipe) {
  ++Renders();
  synth::SynthBuffer buffer = recipe.make();
  buffer.Normalize(recipe.peak);
  return std::move(buffer).Take();
}

int64_t ClipLibrary::RenderCount() { return Renders().load(); }

// The make function itself is not hashed; a change inside it reaches the key only through version.
uint64_t ClipLibrary::KeyOf(const synth::SynthRecipe& recipe, std::string_view version) {
  KeyHash key;
  key.Value(kClipFormat);
  key.Value(synth::kSampleRate);
  key.Text(recipe.name);
  key.Value(BitCast<uint32_t>(recipe.peak));
  key.Value(recipe.loop);
  key.Value(recipe.samples);
  key.Text(version);
  return key.h;
}

void ClipLibrary::UseCacheDirectory(std::filesystem::path directory) {
  if (directory.empty())
    Cache().reset();
  else
    Cache().emplace(std::move(directory));
}

AudioClip::Samples ClipLibrary::MakeSamples(const synth::SynthRecipe& recipe, std::string_view version) {
  const std::optional<ClipCache>& cache = Cache();
  const uint64_t key = KeyOf(recipe, version);
  // A cache hit returns here without raising the render count.
  if (cache)
    if (auto kept = cache->Read(recipe.name, key, recipe.samples))
      return std::make_shared<const std::vector<float>>(std::move(*kept));
  std::vector<float> made = Render(recipe);
  // Stored only at the length the recipe promises, so a stale length is made anew each time rather than kept.
  if (cache && static_cast<int64_t>(made.size()) == recipe.samples) cache->Write(recipe.name, key, made);
  return std::make_shared<const std::vector<float>>(std::move(made));
}

AudioClip* ClipLibrary::Get(std::string_view name) {
  Store& clips = Clips();
  if (auto it = clips.find(name); it != clips.end()) return it->second.get();
  const Entry entry = FindEntry(name);
  // A failed lookup is not stored, so the name can still be found once its recipes are registered.
  if (!entry.recipe) return nullptr;
  // The lambda copies entry, so it stays valid after the book list grows.
  auto clip = std::make_unique<AudioClip>(std::string(name), entry.recipe->samples, synth::kSampleRate,
                                          [entry] { return MakeSamples(*entry.recipe, entry.version); });
  return clips.emplace(std::string(name), std::move(clip)).first->second.get();
}

void ClipLibrary::RegisterLoader(data::AssetDatabase& database) {
  database.RegisterLoader(
      kAssetFolder,
      [](data::AssetDatabase&, const std::string& path, std::string& error) -> std::unique_ptr<data::Asset> {
        // Drops the folder: "sounds/coin" becomes "coin". Without a slash, find gives npos, adding
        // 1 wraps to 0 and the whole path is the name.
        const std::string name = path.substr(path.find('/') + 1);
        const AudioClip* shared = Get(name);
        if (!shared) {
          error = "no synthesized sound named \"" + name + "\"";
          return nullptr;
        }
        // The new clip keeps a plain pointer to the library's clip, which relies on the map never
        // erasing entries.
        return std::make_unique<AudioClip>(name, shared->sampleCount(), shared->sampleRate(),
                                           [shared] { return shared->pcm(); });
      });
}

void ClipLibrary::Preload() {
  // Get cannot return null here, since the names come from the same lists it searches.
  for (std::string_view name : Names()) Get(name)->pcm();
}

}  // namespace engine
