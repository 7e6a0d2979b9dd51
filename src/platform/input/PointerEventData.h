#pragma once
#include <compare>
#include <limits>

#include "platform/math/Vec2.h"

namespace engine {

// A pointer position in both spaces a target may live in.
struct PointerPoint {
  Vec2 screen;  // pixels, (0, 0) at the top-left corner, y down
  Vec2 world;   // through the main camera
};

// What a pointer target is told about the pointer that reached it.
struct PointerEventData {
  int pointerId = 0;
  PointerPoint point;       // where the pointer is now
  PointerPoint pressPoint;  // where it went down (its current point when not pressed)
  Vec2 delta;               // screen pixels moved since this pointer's previous event
  bool pressed = false;
  bool fromBinding = false;  // a key or gamepad binding, not a finger or the mouse
  Vec2 scrollDelta;          // OnScroll: wheel notches, x right, y away from the player (scroll up)
};

// Which of two overlapping targets is on top: the greater one, comparing the
// canvas first and the order inside it second (a canvas's sorting order, then
// the element's place in drawing order). World-space targets sit on kWorldCanvas,
// below every screen canvas. Equal orders: the later registered is on top.
struct PointerOrder {
  static constexpr int kWorldCanvas = std::numeric_limits<int>::min();

  int canvas = 0;
  int order = 0;

  friend constexpr auto operator<=>(const PointerOrder&, const PointerOrder&) = default;
};

}  // namespace engine
