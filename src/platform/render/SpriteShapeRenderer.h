#pragma once
#include <array>
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec2.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextureRef.h"

namespace engine {

// A filled outline of points local to the transform (either winding, concave
// allowed): the covers over hidden passages, whose alpha the game fades. The
// fill is color, or fillTexture repeated every fillTileSize local units
// (aligned to the local origin) and tinted by color. An edge line of edgeWidth
// in edgeColor (its alpha times color's) may run around the outline.
class SpriteShapeRenderer : public Renderer2D {
  TR_COMPONENT(SpriteShapeRenderer)

 public:
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  TextureRef fillTexture;
  float fillTileSize = 2.0f;
  float edgeWidth = 0.0f;
  Color edgeColor = Color::Black();
  TextureRef edgeTexture;

  void Fields(data::FieldVisitor& f) override;
  void Emit(DrawList& out, const RenderView& view) const override;

 private:
  void EmitTiledFill(DrawList& out, const Texture& texture, const std::vector<std::array<int, 3>>& triangles,
                     const Affine2D& place) const;
};

}  // namespace engine
