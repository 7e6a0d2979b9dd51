/*
 * Draws a texture or, when the sprite resolves to none, a flat convex shape. Both branches share
 * one placement taken from the transform, and the shape branch picks its curve detail from the
 * size it will have on screen. The name table at the end gives the shape values their text form.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/ShapeOutline.h"

namespace engine {

void SpriteRenderer::Fields(data::FieldVisitor& f) {
  Renderer2D::Fields(f);
  f("size", size);
  f("shape", shape);
  f("cornerRadius", cornerRadius);
  f("sprite", sprite);
  f("drawMode", drawMode);
  f("flipX", flipX);
  f("flipY", flipY);
}

Vec2 SpriteRenderer::DrawnSize() const {
  const Texture* texture = sprite.Get();
  return texture && drawMode == SpriteDrawMode::Simple ? texture->size() : size;
}

void SpriteRenderer::Emit(DrawList& out, const RenderView& view) const {
  if (color.a <= 0.0f) return;
  const Affine2D place = Affine2D::Of(transform());
  if (const Texture* texture = sprite.Get())
    AppendSprite(out, *texture, DrawnSize(), place, {drawMode, color, material, flipX, flipY});
  else
    EmitShape(out, view, place);
}

void SpriteRenderer::EmitShape(DrawList& out, const RenderView& view, const Affine2D& place) const {
  // Half the larger placed side, in pixels, so scaled-up shapes get more points: a 2 x 1 shape at
  // scale 1 and 100 pixels per unit gives 100, hence 45 segments.
  const float radiusPixels = 0.5f * std::max(std::fabs(size.x) * place.x.Length(), std::fabs(size.y) * place.y.Length()) *
                             view.pixelsPerUnit;
  std::vector<Vec2> points = ShapeOutline(shape, size, cornerRadius, SegmentsForRadius(radiusPixels));
  for (Vec2& p : points) p = place.Apply(p);
  out.ConvexFill(points, color, material);
}

}  // namespace engine

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::SpriteShape>::values() {
  using S = engine::SpriteShape;
  // Static storage keeps the returned span valid after the call.
  static constexpr std::array<std::pair<int64_t, std::string_view>, 4> kNames{{
      {static_cast<int64_t>(S::Rectangle), "Rectangle"},
      {static_cast<int64_t>(S::RoundedRectangle), "RoundedRectangle"},
      {static_cast<int64_t>(S::Ellipse), "Ellipse"},
      {static_cast<int64_t>(S::Triangle), "Triangle"},
  }};
  return kNames;
}
