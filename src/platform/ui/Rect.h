#pragma once
#include "platform/math/Vec2.h"

namespace engine::ui {

// An axis-aligned rectangle in some local space, y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 center() const { return (min + max) * 0.5f; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
