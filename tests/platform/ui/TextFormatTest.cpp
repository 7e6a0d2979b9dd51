/*
 * Compares formatted strings with exact expected text, first for placeholders that can be filled
 * and then for ones that cannot, which must come back unchanged instead of failing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/ui/TextFormat.h"

namespace engine::ui {
namespace {

TEST(TextFormatTest, FillsNumberedPlaceholders) {
  struct Case {
    const char* name;
    std::string got, expected;
  };
  // D pads the digits and leaves the sign out of the width, so -4 under D3 has three digits after
  // the minus. -1.25 is an exact tie in binary, and F1 takes it to the even digit: -1.2.
  const Case cases[] = {
      {"a whole number in decimal", TextFormat::Of("{0}", int64_t{2024}), "2024"},
      {"arguments by number, in any order, again", TextFormat::Of("{1} / {0} / {1}", 3, "x"), "x / 3 / x"},
      {"floats as short as they read back", TextFormat::Of("{0} {1} {2}", 7.0f, 0.1f, 2.5), "7 0.1 2.5"},
      {"zero padding", TextFormat::Of("{0:D2}:{1:D2}", 7, 5), "07:05"},
      {"padding never cuts", TextFormat::Of("{0:D2}", 123), "123"},
      {"negative padded", TextFormat::Of("{0:D3}", -4), "-004"},
      {"fixed decimals", TextFormat::Of("({0:F2}, {1:F1})", 0.5f, -1.25), "(0.50, -1.2)"},
      {"literal braces", TextFormat::Of("{{{0}}}", 1), "{1}"},
      {"bools in words", TextFormat::Of("{0}", true), "true"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(TextFormatTest, KeepsWhatItCannotFillAsWritten) {
  // Only argument 0 exists here, so number 1 is out of range.
  EXPECT_EQ(TextFormat::Of("{1} left", 5), "{1} left");
  EXPECT_EQ(TextFormat::Of("{x} {0:Q} {0:Dz} {0:D2", 5), "{x} {0:Q} {0:Dz} {0:D2");
  EXPECT_EQ(TextFormat::Of("{0:D2}", "text"), "{0:D2}");
  EXPECT_EQ(TextFormat::Of("plain } and {"), "plain } and {");
}

}  // namespace
}  // namespace engine::ui
