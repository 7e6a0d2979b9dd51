#pragma once
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/render/Texture.h"
#include "platform/render/art/Fill.h"

namespace engine::art {

// Paints anti-aliased vector shapes into a picture. Coordinates are world
// units with the origin at the picture's centre and y up, the same units the
// sprite is drawn in, so recipes read like the object they draw. Each shape is
// a signed distance (negative inside): the edge pixel gets the part of it the
// shape covers, which is what makes edges smooth at any size.
class Painter {
 public:
  // size in world units; the picture is size * pixelsPerUnit pixels, rounded up.
  Painter(Vec2 size, float pixelsPerUnit);

  float pixelsPerUnit() const { return ppu_; }
  Vec2 size() const { return size_; }
  Vec2 half() const { return size_ * 0.5f; }
  int width() const { return width_; }
  int height() const { return height_; }

  void Circle(Vec2 c, float r, const Fill& fill);
  void Ellipse(Vec2 c, Vec2 radii, const Fill& fill);
  // An axis-aligned box of size with rounded corners.
  void Box(Vec2 c, Vec2 size, float corner, const Fill& fill);
  // The same box turned by degrees about its centre.
  void Box(Vec2 c, Vec2 size, float corner, float degrees, const Fill& fill);
  void Polygon(std::span<const Vec2> points, const Fill& fill);
  // A stroke with round ends.
  void Line(Vec2 a, Vec2 b, float width, const Fill& fill);
  void Polyline(std::span<const Vec2> points, float width, const Fill& fill, bool closed = false);
  void Ring(Vec2 c, float r, float width, const Fill& fill);
  // Part of a ring, counter-clockwise from fromDeg to toDeg, round ends.
  void Arc(Vec2 c, float r, float width, float fromDeg, float toDeg, const Fill& fill);
  void Rect(Vec2 min, Vec2 max, const Fill& fill) { Box((min + max) * 0.5f, max - min, 0.0f, fill); }
  // The whole picture.
  void Flood(const Fill& fill);

  // Any shape: sdf(p) is the signed distance in world units, bounds the box outside which it is empty.
  template <class Sdf>
  void Shape(Vec2 boundsMin, Vec2 boundsMax, const Fill& fill, Sdf sdf);

  // The finished picture, edges bled for filtering.
  Texture Finish(SliceBorder border = {}) const;

 private:
  static constexpr int kBlock = 8;
  void Blend(size_t pixel, float coverage, const Fill& fill, Vec2 p);

  Vec2 size_;
  float ppu_;
  int width_, height_;
  std::vector<float> rgba_;  // straight alpha, 0..1
};

template <class Sdf>
void Painter::Shape(Vec2 boundsMin, Vec2 boundsMax, const Fill& fill, Sdf sdf) {
  const float pad = 1.0f / ppu_;
  const int x0 = std::max(0, static_cast<int>(std::floor((boundsMin.x - pad + half().x) * ppu_)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil((boundsMax.x + pad + half().x) * ppu_)));
  const int y0 = std::max(0, static_cast<int>(std::floor((half().y - boundsMax.y - pad) * ppu_)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil((half().y - boundsMin.y + pad) * ppu_)));
  auto world = [this](int x, int y) {
    return Vec2{(static_cast<float>(x) + 0.5f) / ppu_ - half().x, half().y - (static_cast<float>(y) + 0.5f) / ppu_};
  };
  // Blocks of pixels far from the edge are all inside or all outside: one
  // distance at the block's middle decides them (with room to spare, since
  // some distances are estimates).
  const float reach = (2.0f * kBlock * 0.7072f + 1.0f) / ppu_;
  for (int by = y0; by < y1; by += kBlock)
    for (int bx = x0; bx < x1; bx += kBlock) {
      const int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
      const float middle = sdf(world(bx, by) + Vec2{(ex - bx - 1) * 0.5f / ppu_, -(ey - by - 1) * 0.5f / ppu_});
      if (middle > reach) continue;
      const bool solid = middle < -reach;
      for (int y = by; y < ey; ++y)
        for (int x = bx; x < ex; ++x) {
          const Vec2 p = world(x, y);
          const float coverage = solid ? 1.0f : std::clamp(0.5f - sdf(p) * ppu_, 0.0f, 1.0f);
          if (coverage > 0.0f) Blend(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x), coverage, fill, p);
        }
    }
}

}  // namespace engine::art
