#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace engine {

// Advance widths of the interface's font (DejaVu Sans, regular and bold), read
// from the font files, so text can be measured without a renderer: headless
// runs wrap and fit labels exactly as a window does. Widths are in ems; a
// string's width is the sum of its characters' advances (no kerning, as the
// renderer draws it). Without the font files every character is 0.6 em wide.
class FontMetrics {
 public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // The shared instance, loaded on first use.
  static const FontMetrics& Default();

  // Width of one line of UTF-8 text in ems.
  float Width(std::string_view utf8, bool bold) const;
  float Advance(char32_t codepoint, bool bold) const;
  bool loaded() const { return loaded_; }

 private:
  struct Face {
    std::unordered_map<char32_t, float> advances;  // ems
    float fallback = 0.6f;
  };
  FontMetrics();
  static bool Load(const char* path, Face& face);

  Face regular_;
  Face bold_;
  bool loaded_ = false;
};

}  // namespace engine
