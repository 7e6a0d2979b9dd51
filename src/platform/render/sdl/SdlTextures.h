#pragma once
// Private to the SDL backend.
#include <cstdint>
#include <unordered_map>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/sdl/SdlHandles.h"

namespace engine::sdl {

// The library's pictures uploaded to one SDL_Renderer, each once per version,
// material and shrink level (level n is the picture halved n times, chosen
// when it is drawn that much smaller than its pixels).
class SdlTextures {
 public:
  static constexpr int kMaxLevel = 4;

  // renderer: non-owning; the canvas that owns this cache is destroyed before it.
  explicit SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Null when the id names no picture or the upload fails.
  SDL_Texture* Get(TextureId id, Material material, int level);

 private:
  struct Entry {
    Ptr<SDL_Texture> texture;
    uint32_t version = 0;
  };
  Ptr<SDL_Texture> Upload(const Texture& texture, Material material, int level) const;

  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine::sdl
