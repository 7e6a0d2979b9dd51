#pragma once
// Private to the SDL backend.
#include <memory>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/sdl/SdlCanvas.h"
#include "platform/render/sdl/SdlHandles.h"

namespace engine::sdl {

// An offscreen RGBA surface with a software renderer over it: pictures without
// a window or a display, for screenshots and tests.
class SoftwareTarget {
 public:
  static std::unique_ptr<SoftwareTarget> Create(int width, int height, std::string& error);

  SdlCanvas& canvas() { return *canvas_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Image ReadPixels() const;

 private:
  SoftwareTarget() = default;

  // Destroyed bottom-up: the canvas, then the renderer, then the surface it draws on.
  Ptr<SDL_Surface> surface_;
  Ptr<SDL_Renderer> renderer_;
  std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace engine::sdl
