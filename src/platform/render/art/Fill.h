#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace engine::art {

// How a painted shape is coloured and laid over what is there. Over: on top.
// Atop: only where the picture is already painted, keeping its alpha (shading,
// marks on a body). Erase: cuts the shape out.
struct Fill {
  enum class Kind { Solid, Linear, Radial };
  enum class Blend { Over, Atop, Erase };

  Kind kind = Kind::Solid;
  Blend blend = Blend::Over;
  Color from = Color::White();
  Color to = Color::White();
  Vec2 p0, p1;  // Linear: from p0 to p1. Radial: centre p0, radius p1.x

  static constexpr Fill Solid(Color c) { return {Kind::Solid, Blend::Over, c, c, {}, {}}; }
  static constexpr Fill Linear(Vec2 a, Color ca, Vec2 b, Color cb) { return {Kind::Linear, Blend::Over, ca, cb, a, b}; }
  // A top-to-bottom gradient over [bottom, top] in y.
  static constexpr Fill Vertical(float top, Color ct, float bottom, Color cb) { return Linear({0, top}, ct, {0, bottom}, cb); }
  static constexpr Fill Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return {Kind::Radial, Blend::Over, inner, outer, centre, {radius, 0.0f}};
  }
  static constexpr Fill Cut() { return {Kind::Solid, Blend::Erase, Color::White(), Color::White(), {}, {}}; }

  constexpr Fill Atop() const {
    Fill f = *this;
    f.blend = Blend::Atop;
    return f;
  }

  Color At(Vec2 p) const;
};

}  // namespace engine::art
