#pragma once
#include <memory>
#include <string>

#include "platform/render/Image.h"

namespace engine {

class Engine;
namespace sdl {
class SoftwareTarget;
}

// A picture target in memory that needs no display: screenshots, tests and
// benchmarks draw the scenes into it exactly as the window would at that size
// (a portrait size: with DrawAsWindow).
class OffscreenRenderer {
 public:
  // Null with a one-line message when the size is not positive or a font is missing.
  static std::unique_ptr<OffscreenRenderer> Create(int width, int height, std::string& error);
  ~OffscreenRenderer();

  int width() const;
  int height() const;
  // The whole target shows the scenes.
  void Draw(Engine& engine);
  // As a window of the target's size shows them: a portrait one letterboxed.
  void DrawAsWindow(Engine& engine);
  Image ReadPixels() const;

 private:
  explicit OffscreenRenderer(std::unique_ptr<sdl::SoftwareTarget> target);
  std::unique_ptr<sdl::SoftwareTarget> target_;
};

}  // namespace engine
