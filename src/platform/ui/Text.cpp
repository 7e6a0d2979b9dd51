/*
 * Draws a label as a single text entry in the draw list, and fills its string from numbers through
 * an optional pattern. Emit skips labels that would show nothing, then picks an origin in the
 * local rectangle and maps it through the element's placement.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/UiContext.h"

namespace engine::ui {
namespace {

constexpr std::string_view kPlain = "{0}";

}  // namespace

void Text::Fields(data::FieldVisitor& f) {
  Graphic::Fields(f);
  f("text", text);
  f("format", format);
  f("fontSize", fontSize);
  f("alignment", alignment);
  f("verticalAlignment", verticalAlignment);
  f("bold", bold);
}

void Text::SetValue(float value) { SetFormat(format.empty() ? kPlain : format, value); }
void Text::SetInt(int value) { SetFormat(format.empty() ? kPlain : format, value); }

// Empty text counts as one line, and a trailing line break adds one.
int Text::lineCount() const { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

void Text::Emit(DrawList& out, const RenderView&) const {
  if (text.empty() || fontSize <= 0.0f) return;
  const UiContext context = UiContext::Of(gameObject());
  if (!context.visible) return;
  const Color c = DrawColor(context);
  if (c.a <= 0.0f) return;
  const Rect r = LocalRect();
  // Half the block's height: two lines at size 36 give 0.5 * 2 * 1.164 * 36, about 41.9. The
  // origin's y is the middle of the block, so top and bottom alignment move it inwards by this
  // much.
  const float halfBlock = 0.5f * static_cast<float>(lineCount()) * kLineHeight * fontSize;
  Vec2 origin = r.center();
  if (alignment == TextAlignment::Left) origin.x = r.min.x;
  if (alignment == TextAlignment::Right) origin.x = r.max.x;
  if (verticalAlignment == VerticalAlignment::Top) origin.y = r.max.y - halfBlock;
  if (verticalAlignment == VerticalAlignment::Bottom) origin.y = r.min.y + halfBlock;
  const Affine2D place = Placement();
  out.Text({text, fontSize, alignment, bold, c, material, place.Apply(origin), place.x, place.y});
}

}  // namespace engine::ui

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::VerticalAlignment>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {{0, "Top"}, {1, "Middle"}, {2, "Bottom"}};
  return kNames;
}
