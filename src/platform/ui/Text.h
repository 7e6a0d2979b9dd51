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

namespace engine::ui {

enum class VerticalAlignment { Top = 0, Middle = 1, Bottom = 2 };

// A label in DejaVu Sans, drawn through the renderer's text path inside its
// rectangle: fontSize is the em height in canvas units, alignment places the
// lines against the left edge, the middle or the right edge, and
// verticalAlignment the block against the top, the middle or the bottom.
// Lines break at '\n' only; text is not wrapped or clipped. Labels are not
// raycast targets unless asked, so a caption never steals a press.
//
// `format` is the pattern SetValue and SetInt fill (TextFormat, "{0}" when
// empty), so an editor-wired slider can write "Volume {0}".
class Text final : public Graphic {
  TR_COMPONENT(Text)

 public:
  // DejaVu Sans's line height, in ems.
  static constexpr float kLineHeight = 1.164f;

  std::string text;
  std::string format;
  float fontSize = 36.0f;
  TextAlignment alignment = TextAlignment::Center;
  VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
  bool bold = false;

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

  int lineCount() const;
};

}  // namespace engine::ui

template <>
struct engine::data::EnumNames<engine::ui::VerticalAlignment> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
