#pragma once
#include <array>
#include <span>
#include <vector>

#include "platform/math/Vec2.h"

namespace engine {

// Splits a simple polygon (either winding, convex or not) into triangles, as
// index triples into points. A self-crossing outline yields the part that
// could be split. Fewer than three points give none.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> points);

// The part of a convex polygon inside the box [min, max].
std::vector<Vec2> ClipToBox(std::vector<Vec2> polygon, Vec2 min, Vec2 max);

}  // namespace engine
