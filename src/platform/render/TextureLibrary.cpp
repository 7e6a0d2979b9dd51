/*
 * Keeps pictures by name and by id, drawing registered recipes only when asked for. A name moves
 * from the recipe map to the id map when Find draws it, and Add gives it a slot whose index is id
 * - 1.
 */
#include "platform/render/TextureLibrary.h"

#include <algorithm>


namespace engine {

TextureLibrary& TextureLibrary::Global() {
  static TextureLibrary library;
  return library;
}

TextureId TextureLibrary::Add(std::string name, Texture texture) {
  texture.name = name;
  if (auto it = ids_.find(name); it != ids_.end()) {
    // Replaced in place, so ids and pointers already handed out now show the new picture.
    Texture& old = *textures_[it->second - 1];
    texture.id = old.id;
    texture.version = old.version + 1;
    old = std::move(texture);
    return old.id;
  }
  // Ids start at 1, since 0 means no texture.
  texture.id = static_cast<TextureId>(textures_.size() + 1);
  texture.version = 1;
  textures_.push_back(std::make_unique<Texture>(std::move(texture)));
  ids_.emplace(std::move(name), textures_.back()->id);
  return textures_.back()->id;
}

void TextureLibrary::AddRecipe(std::string name, Recipe recipe) {
  // A picture that already exists wins over a late recipe.
  if (ids_.contains(name)) return;
  recipes_.insert_or_assign(std::move(name), std::move(recipe));
}

TextureId TextureLibrary::Find(std::string_view name) {
  if (auto it = ids_.find(name); it != ids_.end()) return it->second;
  auto recipe = recipes_.find(name);
  if (recipe == recipes_.end()) return 0;
  // Taken out first: drawing may look up other pictures.
  Recipe draw = std::move(recipe->second);
  std::string key = recipe->first;
  // Erased before drawing, so a recipe that asks for its own name gets 0 instead of recursing
  // forever.
  recipes_.erase(recipe);
  return Add(std::move(key), draw());
}

const Texture* TextureLibrary::Get(TextureId id) const {
  if (id == 0 || id > textures_.size()) return nullptr;
  return textures_[id - 1].get();
}

bool TextureLibrary::Has(std::string_view name) const { return ids_.contains(name) || recipes_.contains(name); }

std::vector<std::string> TextureLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, id] : ids_) names.push_back(name);
  for (const auto& [name, recipe] : recipes_) names.push_back(name);
  // Each map is sorted by itself, but the two runs joined are not.
  std::sort(names.begin(), names.end());
  return names;
}

void TextureLibrary::DrawAll() {
  while (!recipes_.empty()) Find(std::string(recipes_.begin()->first));
}

}  // namespace engine
