/*
 * Draws into a surface held in memory and copies the result out as an Image. Create builds the
 * surface, a software renderer over it and a canvas on that renderer, each step needing the one
 * before.
 */
#include "platform/render/sdl/SoftwareTarget.h"

#include <cstring>

namespace engine::sdl {

std::unique_ptr<SoftwareTarget> SoftwareTarget::Create(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "an offscreen picture needs a positive size";
    return nullptr;
  }
  std::unique_ptr<SoftwareTarget> target(new SoftwareTarget());
  target->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (target->surface_) target->renderer_.reset(SDL_CreateSoftwareRenderer(target->surface_.get()));
  // A failed surface leaves the renderer null too, so one test covers both steps.
  if (!target->renderer_) {
    error = std::string("cannot create an offscreen picture: ") + SDL_GetError();
    return nullptr;
  }
  target->canvas_ = SdlCanvas::Create(target->renderer_.get(), error);
  if (!target->canvas_) return nullptr;
  return target;
}

Image SoftwareTarget::ReadPixels() const {
  // SDL queues draw calls; without the flush the latest ones could be absent from the surface.
  SDL_RenderFlush(renderer_.get());
  Image image(surface_->w, surface_->h);
  const size_t rowBytes = static_cast<size_t>(surface_->w) * 4;
  const auto* src = static_cast<const uint8_t*>(surface_->pixels);
  // Source rows start pitch bytes apart, which may include padding; the image's rows are packed.
  for (int y = 0; y < surface_->h; ++y)
    std::memcpy(&image.pixels[y * rowBytes], src + static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch), rowBytes);
  return image;
}

}  // namespace engine::sdl
