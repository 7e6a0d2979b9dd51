#pragma once
#include "platform/math/Vec2.h"

namespace engine {

// Maps world units to pixels of a render target for an orthographic camera.
// World y points up, pixel y points down; pixel (0, 0) is the top-left corner.
struct Viewport {
  Vec2 center;              // world point shown at the middle of the target
  float halfHeight = 5.0f;  // world units from the middle to the top edge
  int width = 1;            // target size in pixels
  int height = 1;

  float pixelsPerUnit() const { return static_cast<float>(height) / (2.0f * halfHeight); }
  float halfWidth() const { return halfHeight * static_cast<float>(width) / static_cast<float>(height); }

  Vec2 WorldToPixel(Vec2 world) const {
    const float ppu = pixelsPerUnit();
    return {(world.x - center.x) * ppu + width * 0.5f, height * 0.5f - (world.y - center.y) * ppu};
  }
  Vec2 PixelToWorld(Vec2 pixel) const {
    const float ppu = pixelsPerUnit();
    return {center.x + (pixel.x - width * 0.5f) / ppu, center.y + (height * 0.5f - pixel.y) / ppu};
  }
};

}  // namespace engine
