/*
 * Works out a fill's colour at a single point, which the painter requests for each pixel it
 * blends. Positions are in the picture's world units, and how the colour is laid down is left to
 * the blend mode.
 */
#include "platform/render/art/Fill.h"

#include <algorithm>

namespace engine::art {

Color Fill::At(Vec2 p) const {
  switch (kind) {
    case Kind::Solid: return from;
    case Kind::Linear: {
      const Vec2 d = p1 - p0;
      const float len2 = d.SqrLength();
      // Projects p onto the gradient line and holds the end colours beyond it. For p0 = (0, 1), p1
      // = (0, -1) and p = (5, 0), t is 2 / 4 = 0.5. If both ends coincide, the result is from.
      const float t = len2 > 0.0f ? std::clamp(Vec2::Dot(p - p0, d) / len2, 0.0f, 1.0f) : 0.0f;
      return Color::Lerp(from, to, t);
    }
    case Kind::Radial: {
      // A radius of zero or less counts as outside everywhere and gives the outer colour.
      const float t = p1.x > 0.0f ? std::clamp((p - p0).Length() / p1.x, 0.0f, 1.0f) : 1.0f;
      return Color::Lerp(from, to, t);
    }
  }
  return from;
}

}  // namespace engine::art
