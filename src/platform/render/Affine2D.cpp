/*
 * Reads a transform's affine map off three probe points, subtracting the mapped origin from both
 * mapped axis ends so that x and y are pure directions.
 */
#include "platform/render/Affine2D.h"

#include <algorithm>

#include "platform/object/Transform.h"

namespace engine {

float Affine2D::MaxScale() const { return std::max(x.Length(), y.Length()); }

Affine2D Affine2D::Of(const Transform& transform) {
  const Vec2 origin = transform.TransformPoint({}).xy();
  return {origin, transform.TransformPoint({1.0f, 0.0f, 0.0f}).xy() - origin,
          transform.TransformPoint({0.0f, 1.0f, 0.0f}).xy() - origin};
}

}  // namespace engine
