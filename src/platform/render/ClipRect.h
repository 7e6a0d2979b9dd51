#pragma once
#include <algorithm>

#include "platform/math/Vec2.h"

namespace engine {

// An axis-aligned rectangle a renderer's picture is cut to, in the list units
// of its pass (pixels for the screen pass), or none. Masks nest by Intersect.
struct ClipRect {
  bool enabled = false;
  Vec2 min;
  Vec2 max;

  static constexpr ClipRect None() { return {}; }
  static constexpr ClipRect Of(Vec2 min, Vec2 max) { return {true, min, max}; }

  // What both let through; an empty intersection clips everything.
  constexpr ClipRect Intersect(const ClipRect& other) const {
    if (!enabled) return other;
    if (!other.enabled) return *this;
    const Vec2 lo{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    const Vec2 hi{std::max(lo.x, std::min(max.x, other.max.x)), std::max(lo.y, std::min(max.y, other.max.y))};
    return {true, lo, hi};
  }
  // Half-open, as pixels are: the max edges are outside, and an empty clip holds nothing.
  constexpr bool Contains(Vec2 p) const {
    return !enabled || (p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y);
  }
  constexpr bool Empty() const { return enabled && (max.x <= min.x || max.y <= min.y); }
  constexpr bool operator==(const ClipRect&) const = default;
};

}  // namespace engine
