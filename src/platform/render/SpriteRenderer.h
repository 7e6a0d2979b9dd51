#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec2.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SpriteMesh.h"
#include "platform/render/TextureRef.h"

namespace engine {

enum class SpriteShape { Rectangle, RoundedRectangle, Ellipse, Triangle };

// A picture centred on its transform, drawn with the transform's world scale
// and z rotation. With a sprite (a TextureLibrary name such as "coin" or
// "forest/ground") it draws that picture: in Simple mode at its natural size,
// in Sliced and Tiled mode at size world units. Without one it is a flat
// coloured shape size world units across.
class SpriteRenderer : public Renderer2D {
  TR_COMPONENT(SpriteRenderer)

 public:
  Vec2 size{1.0f, 1.0f};
  SpriteShape shape = SpriteShape::Rectangle;
  float cornerRadius = 0.25f;  // world units, rounded rectangles only
  TextureRef sprite;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  bool flipX = false;
  bool flipY = false;

  void Fields(data::FieldVisitor& f) override;
  void Emit(DrawList& out, const RenderView& view) const override;

  // The local size drawn: the sprite's natural size in Simple mode, else size.
  Vec2 DrawnSize() const;

 private:
  void EmitShape(DrawList& out, const RenderView& view, const Affine2D& place) const;
};

}  // namespace engine

template <>
struct engine::data::EnumNames<engine::SpriteShape> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
