#pragma once
// Private to the SDL backend.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/FontMetrics.h"
#include "platform/render/TextAlignment.h"
#include "platform/render/sdl/SdlHandles.h"

namespace engine::sdl {

// DejaVu Sans and the strings rasterised with it for one SDL_Renderer.
// Strings are rendered white once and tinted when drawn; a string not drawn
// during a frame is dropped at EndFrame, so the cache holds what is on screen.
class TextCache {
 public:
  struct Text {
    Ptr<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    unsigned lastFrame = 0;
  };

  static constexpr const char* kRegularFont = FontMetrics::kRegularFont;
  static constexpr const char* kBoldFont = FontMetrics::kBoldFont;

  // Null with a message when a font is missing.
  static std::unique_ptr<TextCache> Create(SDL_Renderer* renderer, std::string& error);

  // Null for empty text or when rasterising fails. pixelSize is the em height;
  // lines longer than wrapWidth pixels break between words (0: at '\n' only).
  const Text* Get(const std::string& text, int pixelSize, bool bold, TextAlignment alignment, int wrapWidth = 0);
  void EndFrame();

 private:
  struct Style {
    int pixelSize;
    bool bold;
    TextAlignment alignment;
    int wrapWidth;
    auto operator<=>(const Style&) const = default;
  };
  using Key = std::pair<std::string, Style>;

  explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  Text Rasterise(const std::string& text, const Style& style);

  TtfLibrary ttf_;  // first: outlives the fonts
  SDL_Renderer* renderer_;  // non-owning: the target owns the renderer and outlives this cache
  Ptr<TTF_Font> regular_;
  Ptr<TTF_Font> bold_;
  std::map<Key, Text> texts_;
  unsigned frame_ = 1;
};

}  // namespace engine::sdl
