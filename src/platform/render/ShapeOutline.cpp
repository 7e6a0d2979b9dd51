/*
 * Builds sprite shapes as point lists centred on the origin, walked counter-clockwise. Rounded
 * corners and ellipses both go through one arc helper. Callers choose the point count first, from
 * the size on screen, and pass it in as segments.
 */
#include "platform/render/ShapeOutline.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {
namespace {

// Emits steps + 1 points, both ends included; steps must be above 0, as it divides.
void AppendArc(std::vector<Vec2>& out, Vec2 center, Vec2 radius, float fromDeg, float toDeg, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float a = Mathf::Lerp(fromDeg, toDeg, static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
    out.push_back({center.x + radius.x * std::cos(a), center.y + radius.y * std::sin(a)});
  }
}

std::vector<Vec2> RoundedRectangle(Vec2 half, float cornerRadius, int segments) {
  // Capped at half the shorter side so corners cannot overlap: a 4 x 2 shape with radius 3 gets 1.
  const float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  if (r <= 0.0f) return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  const int steps = std::max(2, segments / 4);
  const Vec2 inner{half.x - r, half.y - r};
  std::vector<Vec2> out;
  AppendArc(out, {inner.x, -inner.y}, {r, r}, -90.0f, 0.0f, steps);
  AppendArc(out, {inner.x, inner.y}, {r, r}, 0.0f, 90.0f, steps);
  AppendArc(out, {-inner.x, inner.y}, {r, r}, 90.0f, 180.0f, steps);
  AppendArc(out, {-inner.x, -inner.y}, {r, r}, 180.0f, 270.0f, steps);
  return out;
}

}  // namespace

std::vector<Vec2> ShapeOutline(SpriteShape shape, Vec2 size, float cornerRadius, int segments) {
  const Vec2 half = size * 0.5f;
  switch (shape) {
    case SpriteShape::Rectangle:
      return RoundedRectangle(half, 0.0f, segments);
    case SpriteShape::RoundedRectangle:
      return RoundedRectangle(half, cornerRadius, segments);
    case SpriteShape::Ellipse: {
      std::vector<Vec2> out;
      const int steps = std::max(8, segments);
      // Stops one step short of 360 so the first point is not repeated: 12 steps run from 0 to 330
      // degrees.
      AppendArc(out, {}, half, 0.0f, 360.0f * (steps - 1) / steps, steps - 1);
      return out;
    }
    case SpriteShape::Triangle:
      return {{-half.x, -half.y}, {half.x, -half.y}, {0.0f, half.y}};
  }
  return {};
}

int SegmentsForRadius(float radiusPixels) {
  // Chord error r(1 - cos(pi/n)) stays under a quarter pixel.
  const float n = Mathf::PI * std::sqrt(2.0f * std::max(radiusPixels, 0.0f));
  // Radius 50 gives pi * 10 = 31.4, so 32 segments.
  return std::clamp(static_cast<int>(std::ceil(n)), 12, 128);
}

}  // namespace engine
