#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace engine {

class DrawList;

// Flat shapes and labels in screen pixels, for the platform's own overlays.
class OverlayPainter {
 public:
  // Screen pixels, y down.
  struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    static Rect Centered(Vec2 center, Vec2 size) { return {center - size * 0.5f, size}; }
  };

  explicit OverlayPainter(DrawList& out) : out_(out) {}

  void Fill(const Rect& rect, Color color);
  void Circle(Vec2 center, float radius, Color color);
  // Five points, the first straight up.
  void Star(Vec2 center, float radius, Color color);
  // An "X" whose arms span size.
  void Cross(Vec2 center, float size, float thickness, Color color);
  // One line centred on center; pixels is the em height.
  void Label(std::string text, Vec2 center, float pixels, Color color, bool bold = false);

 private:
  DrawList& out_;
};

}  // namespace engine
