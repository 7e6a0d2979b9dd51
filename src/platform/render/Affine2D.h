#pragma once
#include "platform/math/Vec2.h"

namespace engine {

class Transform;

// A 2D affine map: a point p goes to origin + x * p.x + y * p.y. Renderers take
// one from their transform per frame instead of walking the parent chain per vertex.
struct Affine2D {
  Vec2 origin;
  Vec2 x{1.0f, 0.0f};
  Vec2 y{0.0f, 1.0f};

  Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
  Vec2 ApplyVector(Vec2 v) const { return x * v.x + y * v.y; }
  // The larger stretch of a unit length: how big a local circle gets.
  float MaxScale() const;
  // This map applied after inner.
  Affine2D operator*(const Affine2D& inner) const {
    return {Apply(inner.origin), ApplyVector(inner.x), ApplyVector(inner.y)};
  }

  static Affine2D Translation(Vec2 t) { return {t, {1.0f, 0.0f}, {0.0f, 1.0f}}; }
  // Local to world of a transform, its parents' scale and rotation included.
  static Affine2D Of(const Transform& transform);
};

}  // namespace engine
