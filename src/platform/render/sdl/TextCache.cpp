/*
 * Turns strings into textures and keeps each one for as long as it is asked for every frame. Get
 * looks a string up by its text and style, calls Rasterise on a miss and stamps the entry with the
 * current frame number. EndFrame drops the entries without that stamp and then advances the
 * number, so it belongs once per frame, after the drawing.
 */
#include "platform/render/sdl/TextCache.h"

#include <algorithm>


namespace engine::sdl {
namespace {

// Opened at a nominal size; each string sets the size it needs.
constexpr int kNominalSize = 32;

Ptr<TTF_Font> OpenFont(const char* path, std::string& error) {
  Ptr<TTF_Font> font(TTF_OpenFont(path, kNominalSize));
  if (!font) error = std::string("cannot open the font ") + path + " (install fonts-dejavu-core): " + TTF_GetError();
  return font;
}

int WrappedAlign(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

std::unique_ptr<TextCache> TextCache::Create(SDL_Renderer* renderer, std::string& error) {
  std::unique_ptr<TextCache> cache(new TextCache(renderer));
  if (!cache->ttf_.ok()) {
    error = std::string("cannot start the font library: ") + TTF_GetError();
    return nullptr;
  }
  cache->regular_ = OpenFont(kRegularFont, error);
  if (cache->regular_) cache->bold_ = OpenFont(kBoldFont, error);
  // When the regular font fails, bold is never tried and stays null, so this test covers both and
  // error names the font that failed.
  if (!cache->bold_) return nullptr;
  return cache;
}

TextCache::Text TextCache::Rasterise(const std::string& text, const Style& style) {
  TTF_Font* font = style.bold ? bold_.get() : regular_.get();
  Text out;
  if (TTF_SetFontSize(font, style.pixelSize) != 0) return out;
  TTF_SetFontWrappedAlign(font, WrappedAlign(style.alignment));
  // A negative width would become a huge unsigned one; -5 turns into 0, which breaks at newlines
  // only.
  const Uint32 wrap = static_cast<Uint32>(std::max(style.wrapWidth, 0));
  Ptr<SDL_Surface> surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrap));
  if (!surface) return out;
  out.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!out.texture) return out;
  SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
  out.width = surface->w;
  out.height = surface->h;
  return out;
}

const TextCache::Text* TextCache::Get(const std::string& text, int pixelSize, bool bold, TextAlignment alignment,
                                      int wrapWidth) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  Key key{text, Style{pixelSize, bold, alignment, wrapWidth}};
  auto it = texts_.find(key);
  // A failed result is stored as well, as an entry without a texture, so a string asked for every
  // frame is not rasterised again each time.
  if (it == texts_.end()) it = texts_.emplace(key, Rasterise(text, key.second)).first;
  it->second.lastFrame = frame_;
  // Map entries stay in place when others are added, so the pointer holds until an EndFrame drops
  // the entry.
  return it->second.texture ? &it->second : nullptr;
}

void TextCache::EndFrame() {
  std::erase_if(texts_, [this](const auto& entry) { return entry.second.lastFrame != frame_; });
  ++frame_;
}

}  // namespace engine::sdl
