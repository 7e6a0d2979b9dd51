#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextureLibrary;
}

namespace art {

enum class Theme { Forest, Factory };

// The game's pictures, drawn by our code from vector shapes into textures the
// first time each is named (the whole set takes a few tens of milliseconds; see
// bench/RenderBench.cpp). Names are paths: themed art is "forest/NAME" or
// "factory/NAME", the rest is shared ("coin", "key_red"), line textures are
// "line/NAME" and particle textures "fx/NAME". docs/engine/rendering.md lists them.
class ArtLibrary {
 public:
  static constexpr float kPixelsPerUnit = 64.0f;

  // Adds every recipe to the library (nothing is drawn yet). Safe to call again.
  static void Register(engine::TextureLibrary& library);

  // "forest/ground" from (Forest, "ground").
  static std::string Name(Theme theme, std::string_view element);
  // The elements drawn once per theme.
  static std::span<const std::string_view> ThemedElements();
  // Every name the library draws.
  static std::vector<std::string> Names();
};

}  // namespace art
