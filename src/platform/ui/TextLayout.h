#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec2.h"

namespace engine::ui {

// What a label does with text that does not fit its rectangle.
enum class TextOverflow {
  Overflow = 0,  // draws past the rectangle
  Truncate = 1,  // drops the lines below the rectangle
  Ellipsis = 2,  // as Truncate, and ends the last line shown with "…"
  Shrink = 3,    // a smaller font size until it fits, down to minFontSize (then truncates)
};

// Breaks a label's text into lines and picks its font size. Lines break at
// '\n'; with `wrap`, also between words so no line is wider than the box (a
// word wider than the box alone is broken between characters). Widths come
// from `measure`: the width of a line in ems.
class TextLayout {
 public:
  using Measure = std::function<float(std::string_view line)>;

  struct Settings {
    float fontSize = 36.0f;
    float minFontSize = 10.0f;
    float lineSpacing = 1.0f;  // times the font's line height
    bool wrap = false;
    TextOverflow overflow = TextOverflow::Overflow;

    bool operator==(const Settings&) const = default;
  };

  std::vector<std::string> lines;
  float fontSize = 0.0f;
  float lineHeight = 0.0f;  // distance between baselines, canvas units
  bool truncated = false;   // lines were dropped or cut

  static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  // DejaVu Sans's line height, in ems.
  static constexpr float kLineHeight = 1.164f;

  static TextLayout Compute(std::string_view text, const Settings& settings, Vec2 box, const Measure& measure);
  // Lines at one font size, wrapped to `width` canvas units when asked (width <= 0: no wrapping).
  static std::vector<std::string> Lines(std::string_view text, float fontSize, float width, bool wrap,
                                        const Measure& measure);
  // The block's height: lines x line height.
  float height() const { return static_cast<float>(lines.size()) * lineHeight; }
  // The widest line, canvas units.
  float Width(const Measure& measure) const;
};

}  // namespace engine::ui

template <>
struct engine::data::EnumNames<engine::ui::TextOverflow> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
