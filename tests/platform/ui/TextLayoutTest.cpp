#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontMetrics.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace ui_test {
namespace {

using Lines = std::vector<std::string>;

// Every character half an em wide: at font size 10, five units a character.
float HalfEm(std::string_view s) {
  float ems = 0.0f;
  for (const char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ems += 0.5f;
  return ems;
}

TextLayout Lay(std::string_view text, Vec2 box, TextOverflow overflow, bool wrap = true, float minFontSize = 4.0f) {
  TextLayout::Settings settings;
  settings.fontSize = 10.0f;
  settings.minFontSize = minFontSize;
  settings.wrap = wrap;
  settings.overflow = overflow;
  return TextLayout::Compute(text, settings, box, HalfEm);
}

TEST(TextLayoutTest, WrapsAtTheRectWidth) {
  struct Case {
    const char* text;
    float width;
    Lines lines;
  };
  const Case cases[] = {
      {"hello world", 100, {"hello world"}},
      {"hello world", 55, {"hello world"}},  // exactly as wide as the box
      {"hello world", 54, {"hello", "world"}},
      {"a bb ccc dddd", 30, {"a bb", "ccc", "dddd"}},
      {"two  spaces", 40, {"two", "spaces"}},
      {"line one\nline two", 1000, {"line one", "line two"}},
      {"first\n\nthird", 1000, {"first", "", "third"}},
      // A word wider than the box breaks between characters, never inside one.
      {"abcdefghij", 20, {"abcd", "efgh", "ij"}},
      {"go abcdefghij ok", 20, {"go", "abcd", "efgh", "ij", "ok"}},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 10, {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
      {"x", 1, {"x"}},  // narrower than one character: one a line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
    EXPECT_EQ(Lay(c.text, {c.width, 1000}, TextOverflow::Overflow).lines, c.lines);
  }
  EXPECT_EQ(Lay("hello world", {10, 1000}, TextOverflow::Overflow, false).lines, Lines{"hello world"})
      << "without wrap only newlines break";
}

// Lines are 11.64 units apart at size 10: a 25-unit box holds two.
TEST(TextLayoutTest, OverflowModesDecideWhatHappensBelowTheRect) {
  struct Case {
    const char* name;
    TextOverflow overflow;
    const char* text;
    Vec2 box;
    bool wrap;
    Lines lines;
    bool truncated;
  };
  const Case cases[] = {
      {"overflow keeps every line", TextOverflow::Overflow, "one two three four", {40, 25}, true,
       {"one two", "three", "four"}, false},
      {"truncate drops the lines below", TextOverflow::Truncate, "one two three four", {40, 25}, true,
       {"one two", "three"}, true},
      {"ellipsis ends the last line shown", TextOverflow::Ellipsis, "one two three four", {40, 25}, true,
       {"one two", "three\xE2\x80\xA6"}, true},
      // One line shown: "one two…" would be 40 wide in a 35 box, so a letter gives way.
      {"ellipsis cuts the line to make room", TextOverflow::Ellipsis, "one two three four", {35, 12}, true,
       {"one tw\xE2\x80\xA6"}, true},
      {"ellipsis on a line too wide", TextOverflow::Ellipsis, "abcdefghij", {30, 25}, false, {"abcde\xE2\x80\xA6"}, true},
      {"a fitting text is left alone", TextOverflow::Ellipsis, "one two", {40, 25}, true, {"one two"}, false},
      {"a box lower than a line still shows one", TextOverflow::Truncate, "one two", {20, 5}, true, {"one"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextLayout layout = Lay(c.text, c.box, c.overflow, c.wrap);
    EXPECT_EQ(layout.lines, c.lines);
    EXPECT_EQ(layout.truncated, c.truncated);
    EXPECT_FLOAT_EQ(layout.fontSize, 10.0f);
  }
}

TEST(TextLayoutTest, ShrinkToFitFindsTheLargestSizeThatFitsDownToTheMinimum) {
  // Ten characters in 25 units: size 5 makes them exactly as wide.
  const TextLayout oneLine = Lay("abcdefghij", {25, 100}, TextOverflow::Shrink, false);
  EXPECT_NEAR(oneLine.fontSize, 5.0f, 0.01f);
  EXPECT_EQ(oneLine.lines, Lines{"abcdefghij"});

  // Wrapped, it is the height that limits: 4 lines of 11.64 x size/10 must fit 30 units
  // once the words fit 40 units ("aaaa bbbb" at size <= 8.9 fits one line).
  const TextLayout wrapped = Lay("aaaa bbbb cccc dddd", {40, 30}, TextOverflow::Shrink, true);
  EXPECT_LE(wrapped.height(), 30.0f + 1e-3f);
  EXPECT_LE(wrapped.Width(HalfEm), 40.0f + 1e-3f);
  EXPECT_GT(wrapped.fontSize, 6.0f);
  EXPECT_LT(wrapped.fontSize, 10.0f);
  EXPECT_EQ(wrapped.lines, (Lines{"aaaa bbbb", "cccc dddd"}));

  const TextLayout floor = Lay("abcdefghij", {25, 100}, TextOverflow::Shrink, false, 8.0f);
  EXPECT_FLOAT_EQ(floor.fontSize, 8.0f) << "never below minFontSize";

  const TextLayout fits = Lay("abc", {25, 100}, TextOverflow::Shrink);
  EXPECT_FLOAT_EQ(fits.fontSize, 10.0f) << "a text that fits keeps its size";
}

TEST(TextLayoutTest, LineSpacingSpreadsTheLines) {
  TextLayout::Settings settings;
  settings.fontSize = 10.0f;
  settings.lineSpacing = 1.5f;
  settings.overflow = TextOverflow::Truncate;
  const TextLayout layout = TextLayout::Compute("a\nb\nc", settings, {100, 40}, HalfEm);
  EXPECT_FLOAT_EQ(layout.lineHeight, 1.5f * TextLayout::kLineHeight * 10.0f);
  EXPECT_EQ(layout.lines, (Lines{"a", "b"})) << "two lines of 17.46 fit 40 units";
}

// The label itself, with the font's real widths: wrapped lines fit its
// rectangle, keep every word, and are drawn one under the other with the
// label's alignment.
class TextWrapTest : public UiFixture {};

TEST_F(TextWrapTest, ALabelWrapsWithTheFontsWidthsAndKeepsItsAlignment) {
  ASSERT_TRUE(FontMetrics::Default().loaded()) << "DejaVu Sans is a build dependency";
  Canvas& canvas = MakeCanvas("Canvas");
  auto& label = Element("Label", canvas, {0, 0}, {200, 300}).gameObject().AddComponent<Text>();
  label.text = "The quick brown fox jumps over the lazy dog";
  label.fontSize = 30;
  label.wrap = true;
  label.alignment = TextAlignment::Left;
  label.verticalAlignment = VerticalAlignment::Top;
  Frame();
  const TextLayout layout = label.Layout();
  ASSERT_GT(layout.lines.size(), 2u);
  std::string joined;
  for (const std::string& line : layout.lines) {
    EXPECT_LE(label.MeasureEms(line) * 30.0f, 200.0f) << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, label.text);
  EXPECT_EQ(label.lineCount(), static_cast<int>(layout.lines.size()));

  DrawList list;
  label.Emit(list, RenderView{RenderSpace::Screen, 1280, 720, 1.0f, {}});
  ASSERT_EQ(list.texts().size(), layout.lines.size());
  const float top = 360.0f - 150.0f;  // the rectangle's top edge, in pixels
  for (size_t i = 0; i < list.texts().size(); ++i) {
    const DrawText& run = list.texts()[i];
    EXPECT_EQ(run.alignment, TextAlignment::Left);
    EXPECT_FLOAT_EQ(run.origin.x, 640.0f - 100.0f) << "line " << i << " starts at the left edge";
    EXPECT_NEAR(run.origin.y, top + (i + 0.5f) * layout.lineHeight, 0.01f) << "line " << i;
  }

  // Shrink-to-fit in a rectangle too small at 30: every line fits both ways.
  label.overflow = TextOverflow::Shrink;
  label.gameObject().GetComponent<RectTransform>()->SetSize({200, 80});
  const TextLayout shrunk = label.Layout();
  EXPECT_LT(shrunk.fontSize, 30.0f);
  EXPECT_LE(shrunk.height(), 80.0f + 1e-3f);
  for (const std::string& line : shrunk.lines) EXPECT_LE(label.MeasureEms(line) * shrunk.fontSize, 200.0f + 1e-3f);
}

TEST(FontMetricsTest, WidthsComeFromTheFontFiles) {
  const FontMetrics& font = FontMetrics::Default();
  ASSERT_TRUE(font.loaded());
  EXPECT_GT(font.Advance(U'W', false), font.Advance(U'i', false));
  EXPECT_GT(font.Advance(U'M', true), font.Advance(U'M', false)) << "bold is wider";
  EXPECT_FLOAT_EQ(font.Width("Wi", false), font.Advance(U'W', false) + font.Advance(U'i', false));
  EXPECT_FLOAT_EQ(font.Width("\xC3\xA9", false), font.Advance(U'\u00E9', false)) << "UTF-8 is decoded";
  EXPECT_GT(font.Advance(U'\u2026', false), 0.5f) << "the ellipsis is in the font";
}

}  // namespace
}  // namespace ui_test
