#pragma once
#include <string>

#include "platform/data/FieldVisitor.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextAlignment.h"

namespace engine {

// World-space text in DejaVu Sans. size is the font's em height in world
// units; the text is centred vertically on the transform and starts at it
// (Left), is centred on it (Center) or ends at it (Right). Lines break at '\n'.
// Tinted by color; sorted with every other renderer.
class TextLabel : public Renderer2D {
  TR_COMPONENT(TextLabel)

 public:
  std::string text;
  float size = 0.5f;
  TextAlignment alignment = TextAlignment::Center;
  bool bold = false;

  void Fields(data::FieldVisitor& f) override;
  void Emit(DrawList& out, const RenderView& view) const override;
};

}  // namespace engine
