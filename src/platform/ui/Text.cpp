/*
 * Breaks a string into lines that suit the label's rectangle and sends each line to the draw list
 * as its own run. Emit and lineCount both go through Layout, which recomputes only when one of its
 * inputs has changed. PreferredSize splits the text itself at the full fontSize, so neither
 * shrinking nor the cache affects its answer.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/render/FontMetrics.h"
#include "platform/ui/RectTransform.h"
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
  f("wrap", wrap);
  f("overflow", overflow);
  f("minFontSize", minFontSize);
  f("lineSpacing", lineSpacing);
}

// The result goes into `text` and `format` is left alone, so the same pattern serves the next
// call.
void Text::SetValue(float value) { SetFormat(format.empty() ? kPlain : format, value); }
void Text::SetInt(int value) { SetFormat(format.empty() ? kPlain : format, value); }

float Text::MeasureEms(std::string_view line) const { return FontMetrics::Default().Width(line, bold); }

TextLayout Text::Layout() const {
  const TextLayout::Settings settings{fontSize, minFontSize, lineSpacing, wrap, overflow};
  const Vec2 box = LocalRect().size();
  LayoutCache& c = cache_;
  // The fields are public and can change without notice, so the inputs are compared here on each
  // call. Anything new that affects the layout must join this test and the copies below, or a
  // stale layout is returned. `bold` counts because it changes the measured widths.
  if (!c.valid || c.text != text || !(c.settings == settings) || c.box != box || c.bold != bold) {
    c.layout = TextLayout::Compute(text, settings, box, [this](std::string_view line) { return MeasureEms(line); });
    c.text = text;
    c.settings = settings;
    c.box = box;
    c.bold = bold;
    c.valid = true;
  }
  return c.layout;
}

int Text::lineCount() const { return static_cast<int>(Layout().lines.size()); }

Vec2 Text::PreferredSize() const {
  const auto measure = [this](std::string_view line) { return MeasureEms(line); };
  const float lineHeight = kLineHeight * lineSpacing * fontSize;
  const float width = LocalRect().size().x;
  // The width comes from lines broken without wrapping, so it does not depend on the current
  // rectangle; the height does, through the wrapped lines.
  const auto unwrapped = TextLayout::Lines(text, fontSize, 0.0f, false, measure);
  const auto wrapped = TextLayout::Lines(text, fontSize, width, wrap, measure);
  float widest = 0.0f;
  for (const std::string& line : unwrapped) widest = std::max(widest, measure(line) * fontSize);
  return {widest, static_cast<float>(wrapped.size()) * lineHeight};
}

void Text::Emit(DrawList& out, const RenderView&) const {
  if (text.empty() || fontSize <= 0.0f) return;
  const UiContext context = UiContext::Of(gameObject());
  if (!context.visible) return;
  const Color c = DrawColor(context);
  if (c.a <= 0.0f) return;
  const Rect r = LocalRect();
  const TextLayout layout = Layout();
  const float block = layout.height();
  // y points up, and `top` is the upper edge of the whole block. In a rectangle from -50 to 50
  // with a block 40 high, it is 20 for Middle, 50 for Top and -10 for Bottom.
  float top = r.center().y + 0.5f * block;
  if (verticalAlignment == VerticalAlignment::Top) top = r.max.y;
  if (verticalAlignment == VerticalAlignment::Bottom) top = r.min.y + block;
  float x = r.center().x;
  if (alignment == TextAlignment::Left) x = r.min.x;
  if (alignment == TextAlignment::Right) x = r.max.x;
  const Affine2D place = Placement();
  // One run per line, so wrapping and line spacing are ours, not the font's.
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    // An empty line draws nothing, but its index still counts, so the gap it leaves is kept.
    if (layout.lines[i].empty()) continue;
    // The half puts the origin midway down the line's slot: with top 20 and line height 20, the
    // lines sit at 10 and -10.
    const Vec2 origin{x, top - (static_cast<float>(i) + 0.5f) * layout.lineHeight};
    out.Text({layout.lines[i], layout.fontSize, alignment, bold, c, material, place.Apply(origin), place.x, place.y});
  }
}

}  // namespace engine::ui

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::VerticalAlignment>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {{0, "Top"}, {1, "Middle"}, {2, "Bottom"}};
  return kNames;
}
