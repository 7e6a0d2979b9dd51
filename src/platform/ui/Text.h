#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"
#include "platform/render/TextAlignment.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/TextLayout.h"

namespace engine::ui {

enum class VerticalAlignment { Top = 0, Middle = 1, Bottom = 2 };

// A label in DejaVu Sans, drawn through the renderer's text path inside its
// rectangle: fontSize is the em height in canvas units, alignment places the
// lines against the left edge, the middle or the right edge, and
// verticalAlignment the block against the top, the middle or the bottom.
// Lines break at '\n', and with `wrap` also between words to stay within the
// rectangle's width (an over-long word breaks between characters); `overflow`
// decides what happens to lines below the rectangle (see TextOverflow), and
// lineSpacing spreads or tightens the lines. Labels are not raycast targets
// unless asked, so a caption never steals a press.
//
// `format` is the pattern SetValue and SetInt fill (TextFormat, "{0}" when
// empty), so an editor-wired slider can write "Volume {0}".
class Text final : public Graphic {
  TR_COMPONENT(Text)

 public:
  // DejaVu Sans's line height, in ems.
  static constexpr float kLineHeight = TextLayout::kLineHeight;

  std::string text;
  std::string format;
  float fontSize = 36.0f;
  TextAlignment alignment = TextAlignment::Center;
  VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
  bool bold = false;
  bool wrap = false;
  TextOverflow overflow = TextOverflow::Overflow;
  float minFontSize = 10.0f;  // Shrink stops here
  float lineSpacing = 1.0f;

  Text() { raycastTarget = false; }

  void Fields(data::FieldVisitor& f) override;
  void Emit(DrawList& out, const RenderView& view) const override;

  void SetText(std::string value) { text = std::move(value); }
  // text = the pattern filled with the arguments.
  template <class... A>
  void SetFormat(std::string_view pattern, const A&... args) {
    text = TextFormat::Of(pattern, args...);
  }
  void SetValue(float value);
  void SetInt(int value);

  // Lines and font size as drawn in the current rectangle.
  TextLayout Layout() const;
  int lineCount() const;
  // The size the text needs at fontSize: unwrapped width, and the height of
  // its lines wrapped at the current width (for a ContentSizeFitter).
  Vec2 PreferredSize() const;
  // The width of a line in ems of this label's font.
  float MeasureEms(std::string_view line) const;

 private:
  // The last layout and what it was made from: a label is drawn every frame
  // and its text rarely changes.
  struct LayoutCache {
    std::string text;
    TextLayout::Settings settings;
    Vec2 box;
    bool bold = false;
    bool valid = false;
    TextLayout layout;
  };
  mutable LayoutCache cache_;
};

}  // namespace engine::ui

template <>
struct engine::data::EnumNames<engine::ui::VerticalAlignment> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
