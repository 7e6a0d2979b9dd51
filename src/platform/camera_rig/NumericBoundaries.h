#pragma once
#include "platform/math/Vec2.h"

namespace engine {

namespace data {
class FieldVisitor;
}

// Four optional world limits that a camera's view must stay inside.
struct NumericBoundaries {
  bool useLeftBoundary = false;
  float leftBoundary = 0.0f;
  bool useRightBoundary = false;
  float rightBoundary = 0.0f;
  bool useTopBoundary = false;
  float topBoundary = 0.0f;
  bool useBottomBoundary = false;
  float bottomBoundary = 0.0f;

  void Fields(data::FieldVisitor& f);

  // The view centre moved just enough that a view of halfWidth by halfHeight
  // world units keeps its edges inside every limit in use. Applied left, right,
  // top, bottom: when the view is wider or taller than the space between two
  // limits, right wins over left and bottom over top.
  Vec2 Clamp(Vec2 center, float halfWidth, float halfHeight) const;
};

}  // namespace engine
