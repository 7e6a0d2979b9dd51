/*
 * Stores a box as centre and size, deriving its corners on demand.
 */
#pragma once
#include <algorithm>

#include "platform/math/Vec2.h"

namespace engine {

// An axis-aligned box in world units.
struct Bounds2D {
  Vec2 center;
  Vec2 size;

  Vec2 extents() const { return size * 0.5f; }
  Vec2 min() const { return center - extents(); }
  Vec2 max() const { return center + extents(); }
  // Edges count as inside.
  bool Contains(Vec2 p) const {
    const Vec2 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  }
  // The corners must already be ordered, since the size is their plain difference: (0, 0) and (4,
  // 2) give centre (2, 1) and size (4, 2).
  static Bounds2D FromMinMax(Vec2 lo, Vec2 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
  // The smallest box holding both.
  static Bounds2D Union(const Bounds2D& a, const Bounds2D& b) {
    const Vec2 lo{std::min(a.min().x, b.min().x), std::min(a.min().y, b.min().y)};
    const Vec2 hi{std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)};
    return FromMinMax(lo, hi);
  }
};

}  // namespace engine
