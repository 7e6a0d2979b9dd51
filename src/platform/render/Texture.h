#pragma once
#include <cstdint>
#include <string>

#include "platform/math/Vec2.h"
#include "platform/render/Image.h"

namespace engine {

// 0 stands for "no texture": a flat colour.
using TextureId = uint32_t;

// The edges of a picture that a sliced draw keeps at their size, in pixels.
struct SliceBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

// A picture made by our code, and how it sits in the world: pixelsPerUnit
// pixels make one world unit, so the picture's natural size is image size / pixelsPerUnit.
struct Texture {
  TextureId id = 0;
  std::string name;
  Image image;
  float pixelsPerUnit = 100.0f;
  SliceBorder border;
  // Bumped whenever the picture is replaced, so targets upload it again.
  uint32_t version = 0;

  Vec2 size() const { return {image.width / pixelsPerUnit, image.height / pixelsPerUnit}; }
};

}  // namespace engine
