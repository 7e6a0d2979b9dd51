/*
 * Names the four optional limits for data files and shifts a view centre to respect those in use.
 */
#include "platform/camera_rig/NumericBoundaries.h"

#include "platform/data/FieldVisitor.h"

namespace engine {

void NumericBoundaries::Fields(data::FieldVisitor& f) {
  f("useLeftBoundary", useLeftBoundary);
  f("leftBoundary", leftBoundary);
  f("useRightBoundary", useRightBoundary);
  f("rightBoundary", rightBoundary);
  f("useTopBoundary", useTopBoundary);
  f("topBoundary", topBoundary);
  f("useBottomBoundary", useBottomBoundary);
  f("bottomBoundary", bottomBoundary);
}

Vec2 NumericBoundaries::Clamp(Vec2 c, float halfWidth, float halfHeight) const {
  // With left limit 0, halfWidth 5 and x 3, the left edge is at -2, so x becomes 5. A right limit
  // of 8 then pulls it back to 3.
  if (useLeftBoundary && leftBoundary > c.x - halfWidth) c.x = leftBoundary + halfWidth;
  if (useRightBoundary && rightBoundary < c.x + halfWidth) c.x = rightBoundary - halfWidth;
  if (useTopBoundary && topBoundary < c.y + halfHeight) c.y = topBoundary - halfHeight;
  if (useBottomBoundary && bottomBoundary > c.y - halfHeight) c.y = bottomBoundary + halfHeight;
  return c;
}

}  // namespace engine
