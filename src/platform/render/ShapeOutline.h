#pragma once
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

// The convex outline of a sprite shape, counter-clockwise, in the sprite's
// local units centred on the origin. segments sets how many points a full
// ellipse gets (a rounded corner gets a quarter of them).
std::vector<Vec2> ShapeOutline(SpriteShape shape, Vec2 size, float cornerRadius, int segments);

// Enough segments that a curve radiusPixels across on screen looks round.
int SegmentsForRadius(float radiusPixels);

}  // namespace engine
