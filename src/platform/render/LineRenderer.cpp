/*
 * Keeps a line's points and turns them into draw-list geometry. Emit flattens the points to 2D,
 * places local ones through the transform, and passes them with a single LineStyle to AppendLine.
 * The point accessors check their index against the current count, so SetPositionCount has to come
 * before SetPosition can fill new points.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/render/Affine2D.h"

namespace engine {

void LineRenderer::Fields(data::FieldVisitor& f) {
  Renderer2D::Fields(f);
  f("positions", positions);
  f("useWorldSpace", useWorldSpace);
  f("loop", loop);
  f("width", width);
  f("texture", texture);
  f("textureMode", textureMode);
  f("textureScale", textureScale);
  f("textureOffset", textureOffset);
}

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::Emit(DrawList& out, const RenderView&) const {
  // One point makes no segment, and a fully transparent line would show nothing.
  if (positions.size() < 2 || color.a <= 0.0f) return;
  std::vector<Vec2> points;
  points.reserve(positions.size());
  float scale = 1.0f;
  if (useWorldSpace) {
    for (const Vec3& p : positions) points.push_back(p.xy());
  } else {
    const Affine2D place = Affine2D::Of(transform());
    for (const Vec3& p : positions) points.push_back(place.Apply(p.xy()));
    // A local width grows with the transform: 0.1 under a largest scale of 2 becomes 0.2.
    scale = place.MaxScale();
  }
  const LineStyle style{width * scale, color,        material, textureMode,
                        textureScale,  textureOffset, loop};
  AppendLine(out, points, style, texture.Get());
}

}  // namespace engine
