/*
 * Keeps one uploaded texture per picture, material and shrink level. Get finds or makes the entry
 * and uploads again when the library's version differs; that frees the old texture, so a pointer
 * from an earlier Get must not be held.
 */
#include "platform/render/sdl/SdlTextures.h"

#include <algorithm>

#include "platform/render/ImageOps.h"
#include "platform/render/TextureLibrary.h"

namespace engine::sdl {

SDL_Texture* SdlTextures::Get(TextureId id, Material material, int level) {
  const Texture* texture = TextureLibrary::Global().Get(id);
  if (!texture || texture->image.width <= 0 || texture->image.height <= 0) return nullptr;
  level = std::clamp(level, 0, kMaxLevel);
  // Material starts at bit 4 and the level stays in bits 0 to 3, which the clamp above ensures: id
  // 3, material 1, level 2 gives 768 + 16 + 2 = 786.
  const uint64_t key = (static_cast<uint64_t>(id) << 8) | (static_cast<uint64_t>(material) << 4) | static_cast<uint64_t>(level);
  Entry& entry = entries_[key];
  if (!entry.texture || entry.version != texture->version) {
    entry.texture = Upload(*texture, material, level);
    entry.version = texture->version;
  }
  return entry.texture.get();
}

Ptr<SDL_Texture> SdlTextures::Upload(const Texture& texture, Material material, int level) const {
  Image image = material == Material::Grayscale ? GrayscaleOf(texture.image) : texture.image;
  for (int i = 0; i < level && (image.width > 1 || image.height > 1); ++i) image = HalfSizeOf(image);
  Ptr<SDL_Texture> out(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  if (!out) return out;
  SDL_UpdateTexture(out.get(), nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureBlendMode(out.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(out.get(), SDL_ScaleModeLinear);
  return out;
}

}  // namespace engine::sdl
