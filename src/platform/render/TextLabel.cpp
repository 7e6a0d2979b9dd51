/*
 * Turns a label into a single text entry in the draw list, leaving glyph layout to whatever draws
 * that list; labels that would show nothing are skipped.
 */
#include "platform/render/TextLabel.h"

#include "platform/render/Affine2D.h"

namespace engine {

void TextLabel::Fields(data::FieldVisitor& f) {
  Renderer2D::Fields(f);
  f("text", text);
  f("size", size);
  f("alignment", alignment);
  f("bold", bold);
}

void TextLabel::Emit(DrawList& out, const RenderView&) const {
  if (color.a <= 0.0f || size <= 0.0f || text.empty()) return;
  const Affine2D place = Affine2D::Of(transform());
  out.Text({text, size, alignment, bold, color, material, place.origin, place.x, place.y});
}

}  // namespace engine
