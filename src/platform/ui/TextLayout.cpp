/*
 * Breaks text into lines at one font size, then tries sizes and cuts lines until the block suits
 * its box. Compute lays the text out at the asked size first, searches for a smaller size in
 * Shrink mode, drops the lines below the box, and adds ellipses last, since those depend on the
 * final size. The caller's measure answers in ems, so each width is multiplied by the font size
 * before it is compared with the box. Strings are UTF-8 bytes, and lines are cut only between
 * characters.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::ui {
namespace {

constexpr float kSlack = 1e-3f;  // canvas units: a line exactly as wide as the box fits

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The end of the UTF-8 character that starts at i.
size_t NextChar(std::string_view s, size_t i) {
  // Moves at least one byte, so loops built on it advance. From the very end it returns size + 1,
  // which is why Word tests `cut` before it uses `next`.
  ++i;
  while (i < s.size() && IsContinuation(s[i])) ++i;
  return i;
}

// The start of the character that ends at i.
size_t PreviousChar(std::string_view s, size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && IsContinuation(s[i])) --i;
  return i;
}

class Wrapper {
 public:
  Wrapper(float fontSize, float width, const TextLayout::Measure& measure, std::vector<std::string>& out)
      : fontSize_(fontSize), width_(width), measure_(measure), out_(out) {}

  void Paragraph(std::string_view text) {
    std::string line;
    // Runs of spaces collapse and outer ones vanish: " a  b " becomes "a b". A paragraph with no
    // words still pushes one empty line, so a blank line keeps its height.
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == ' ') {
        ++i;
        continue;
      }
      const size_t end = std::min(text.find(' ', i), text.size());
      Word(text.substr(i, end - i), line);
      i = end;
    }
    out_.push_back(line);
  }

 private:
  bool Fits(std::string_view s) const { return measure_(s) * fontSize_ <= width_ + kSlack; }

  // Leaves the unfinished line in `line` so the next word can join it; only full lines go to out_.
  void Word(std::string_view word, std::string& line) {
    const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (Fits(joined)) {
      line = joined;
      return;
    }
    if (!line.empty()) out_.push_back(std::exchange(line, {}));
    // Too long for a line of its own: broken between characters, at least one per line.
    while (!Fits(word)) {
      size_t cut = NextChar(word, 0);
      // With room for three characters, "abcdefgh" pushes "abc" and "def" and leaves "gh" in
      // `line`.
      for (size_t next = NextChar(word, cut); cut < word.size() && Fits(word.substr(0, next)); next = NextChar(word, next))
        cut = next;
      // Reached when the one character left is itself too wide. It stays in `line`, so no empty
      // remainder is carried on.
      if (cut >= word.size()) break;
      out_.emplace_back(word.substr(0, cut));
      word.remove_prefix(cut);
    }
    line = std::string(word);
  }

  float fontSize_;
  float width_;
  // Both references belong to the caller and must outlive the wrapper.
  const TextLayout::Measure& measure_;
  std::vector<std::string>& out_;
};

float WidestLine(const std::vector<std::string>& lines, float fontSize, const TextLayout::Measure& measure) {
  float widest = 0.0f;
  for (const std::string& line : lines) widest = std::max(widest, measure(line) * fontSize);
  return widest;
}

// Cuts a line until it fits `width` with the ellipsis after it.
std::string WithEllipsis(std::string line, float fontSize, float width, const TextLayout::Measure& measure) {
  // When the ellipsis alone is too wide, the line empties and the ellipsis is returned anyway.
  auto fits = [&](const std::string& s) { return measure(s) * fontSize <= width + kSlack; };
  while (!line.empty() && !fits(line + std::string(TextLayout::kEllipsis))) line.erase(PreviousChar(line, line.size()));
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + std::string(TextLayout::kEllipsis);
}

}  // namespace

std::vector<std::string> TextLayout::Lines(std::string_view text, float fontSize, float width, bool wrap,
                                           const Measure& measure) {
  std::vector<std::string> out;
  Wrapper wrapper(fontSize, width, measure, out);
  size_t start = 0;
  // Gives one entry more than there are newlines: "a\n" yields "a" and "", and empty text yields
  // one empty line. The result is never empty, so Compute can use back().
  while (true) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view paragraph = text.substr(start, end - start);
    if (wrap && width > 0.0f)
      wrapper.Paragraph(paragraph);
    else
      out.emplace_back(paragraph);
    if (end >= text.size()) break;
    start = end + 1;
  }
  return out;
}

float TextLayout::Width(const Measure& measure) const { return WidestLine(lines, fontSize, measure); }

TextLayout TextLayout::Compute(std::string_view text, const Settings& settings, Vec2 box, const Measure& measure) {
  TextLayout out;
  const float lineEms = kLineHeight * std::max(settings.lineSpacing, 0.0f);
  auto layAt = [&](float size) {
    out.fontSize = size;
    out.lineHeight = lineEms * size;
    out.lines = Lines(text, size, box.x, settings.wrap, measure);
  };
  // Judges what the last layAt left in `out`, so it must follow a layAt call.
  auto fits = [&] { return out.height() <= box.y + kSlack && WidestLine(out.lines, out.fontSize, measure) <= box.x + kSlack; };
  layAt(settings.fontSize);
  if (settings.overflow == TextOverflow::Overflow) return out;
  if (settings.overflow == TextOverflow::Shrink && !fits()) {
    // The largest size that fits, to a hundredth of a unit; the minimum when none does.
    const float lowest = std::clamp(settings.minFontSize, 0.0f, settings.fontSize);
    // From here `lo` is a size that fits and `hi` one that does not. From 36 down to 10, the gap
    // of 26 takes 12 halvings to fall under 0.01.
    float lo = lowest, hi = settings.fontSize;
    layAt(lo);
    if (fits()) {
      while (hi - lo > 0.01f) {
        const float mid = 0.5f * (lo + hi);
        layAt(mid);
        (fits() ? lo : hi) = mid;
      }
    }
    // The last size tried may have been one that failed, so the text is laid out again at `lo`.
    layAt(lo);
  }
  // At size 36 a line is 36 x 1.164 = 41.904 high, so a box 100 high has room for 2. A zero line
  // height would divide by zero, so then all lines stay.
  const size_t room = out.lineHeight > 0.0f ? static_cast<size_t>(std::floor((box.y + kSlack) / out.lineHeight)) : out.lines.size();
  // The first line is kept even in a box lower than one line.
  const size_t keep = std::max<size_t>(1, room);
  if (out.lines.size() > keep) {
    out.lines.resize(keep);
    out.truncated = true;
    if (settings.overflow == TextOverflow::Ellipsis)
      out.lines.back() = WithEllipsis(out.lines.back(), out.fontSize, box.x, measure);
  }
  // Catches lines too wide on their own, as happens without wrapping, even when no line was
  // dropped.
  if (settings.overflow == TextOverflow::Ellipsis)
    for (std::string& line : out.lines)
      if (measure(line) * out.fontSize > box.x + kSlack) {
        line = WithEllipsis(line, out.fontSize, box.x, measure);
        out.truncated = true;
      }
  return out;
}

}  // namespace engine::ui

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::TextOverflow>::values() {
  // Static, because the returned span only points at it.
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {
      {0, "Overflow"}, {1, "Truncate"}, {2, "Ellipsis"}, {3, "Shrink"}};
  return kNames;
}
