#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace engine {

// Every picture the renderers can name: the recipes the game registers at
// start-up (its element and backdrop art) and any picture code adds (a
// skeleton's atlas, a test pattern). Textures are immutable assets made by our
// own code, so one library serves the whole process, like the component
// registry; it starts empty. A recipe is drawn the first time its name is
// asked for; each render target uploads a picture once per version.
class TextureLibrary {
 public:
  using Recipe = std::function<Texture()>;

  static TextureLibrary& Global();

  // Adds or replaces a picture; a replaced one keeps its id and gets a new version.
  TextureId Add(std::string name, Texture texture);
  // Registers how to draw a picture; drawn on first Find. Replaces an earlier
  // recipe of that name that has not been drawn yet.
  void AddRecipe(std::string name, Recipe recipe);

  // The picture's id, drawing its recipe if need be; 0 for an unknown name.
  TextureId Find(std::string_view name);
  // Null for 0 or an unknown id.
  const Texture* Get(TextureId id) const;
  const Texture* Get(std::string_view name) { return Get(Find(name)); }
  bool Has(std::string_view name) const;

  // Every known name (drawn or not), sorted.
  std::vector<std::string> Names() const;
  // Draws every recipe not drawn yet (a loading screen, the benchmark).
  void DrawAll();

 private:
  std::vector<std::unique_ptr<Texture>> textures_;  // by id - 1
  std::map<std::string, TextureId, std::less<>> ids_;
  std::map<std::string, Recipe, std::less<>> recipes_;
};

}  // namespace engine
