#pragma once
#include <string>

#include "platform/data/FieldVisitor.h"
#include "platform/render/SpriteMesh.h"
#include "platform/render/TextureRef.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

// A picture over its rectangle: a sprite of the texture library (coin,
// ui/rounded) or, without one, a plain colour. Simple stretches the sprite
// over the rectangle (or fits it, keeping its shape, with preserveAspect);
// Sliced and Tiled keep its border at its natural size: a texel is
// 100 / pixelsPerUnit canvas units, divided by pixelsPerUnitMultiplier, so a
// panel keeps round corners of the same size however large it is. The
// Grayscale material draws it in shades of grey (locked skins, a spent spin).
class Image final : public Graphic {
  TR_COMPONENT(Image)

 public:
  static constexpr float kReferencePixelsPerUnit = 100.0f;

  TextureRef sprite;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1.0f;

  void Fields(data::FieldVisitor& f) override;
  void Emit(DrawList& out, const RenderView& view) const override;

  // For editor-wired events.
  void SetSprite(std::string name) { sprite.SetName(std::move(name)); }
  void SetGrayscale(bool on) { material = on ? Material::Grayscale : Material::Normal; }
  void SetColor(Color c) { color = c; }
  // Sizes the rectangle to the sprite's natural size.
  void SetNativeSize();

 private:
  float CanvasUnitsPerTexel(const Texture& texture) const;
};

}  // namespace engine::ui
