/*
 * Pins down how date-times are built from parts, written as text, parsed back, compared and
 * subtracted, to the microsecond and with no time zone. At builds the values for most checks
 * through FromParts, so a mistake there shows up throughout.
 */
#include "platform/storage/DateTime.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

namespace {

using engine::DateTime;
using namespace std::chrono_literals;

// EXPECT is used because ASSERT needs a void function. An impossible date is reported, then
// replaced by Min so that the test can run on without an exception.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int us = 0) {
  const auto t = DateTime::FromParts(y, mo, d, h, mi, s, us);
  EXPECT_TRUE(t.has_value()) << y << "-" << mo << "-" << d;
  return t.value_or(DateTime::Min());
}

TEST(DateTimeTest, TextIsReadableAndRoundTripsToTheMicrosecond) {
  // Both ends of the range, the last microsecond of a leap day, and 250 microseconds, which must
  // be padded to .000250.
  const struct {
    int y, mo, d, h, mi, s, us;
    const char* text;
  } cases[] = {
      {1, 1, 1, 0, 0, 0, 0, "0001-01-01T00:00:00.000000"},
      {2024, 2, 29, 23, 59, 59, 999999, "2024-02-29T23:59:59.999999"},
      {2025, 3, 7, 18, 5, 9, 250, "2025-03-07T18:05:09.000250"},
      {9999, 12, 31, 23, 59, 59, 999999, "9999-12-31T23:59:59.999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DateTime t = At(c.y, c.mo, c.d, c.h, c.mi, c.s, c.us);
    EXPECT_EQ(t.ToText(), c.text);
    EXPECT_EQ(DateTime::Parse(c.text), t);
    EXPECT_EQ((std::array{t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second(), t.Microsecond()}),
              (std::array{c.y, c.mo, c.d, c.h, c.mi, c.s, c.us}));
  }
}

TEST(DateTimeTest, DefaultIsTheSmallestDateTime) {
  EXPECT_EQ(DateTime(), DateTime::Min());
  EXPECT_EQ(DateTime::Min().ToText(), "0001-01-01T00:00:00.000000");
  EXPECT_LT(DateTime::Min(), At(1, 1, 1, 0, 0, 0, 1));
}

TEST(DateTimeTest, ParseTakesAShorterOrNoFraction) {
  EXPECT_EQ(DateTime::Parse("2025-03-07T18:05:09"), At(2025, 3, 7, 18, 5, 9));
  // A fraction is read from the left, so .5 means 500000 microseconds, not 5.
  EXPECT_EQ(DateTime::Parse("2025-03-07T18:05:09.5"), At(2025, 3, 7, 18, 5, 9, 500000));
}

TEST(DateTimeTest, ParseRejectsWhatIsNoDateTime) {
  // Among these, +025 and 0a would get past a number reader that accepts signs or stops at the
  // first non-digit.
  for (const char* text : {"", "2025-03-07", "2025-02-29T00:00:00", "2025-13-01T00:00:00", "2025-04-31T00:00:00",
                           "0000-01-01T00:00:00", "2025-01-01T24:00:00", "2025-01-01T00:60:00", "2025-01-01 00:00:00",
                           "2025-1-01T00:00:00", "2025-01-01T00:00:00.", "2025-01-01T00:00:00.1234567",
                           "2025-01-01T00:00:00Z", "2025-01-01T00:00:00+01:00", "+025-01-01T00:00:00",
                           "2025-01-01T0a:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
  }
}

TEST(DateTimeTest, FromPartsRejectsDaysThatDoNotExist) {
  EXPECT_FALSE(DateTime::FromParts(2023, 2, 29).has_value());
  // A year divisible by 100 is a leap year only if 400 divides it too: 2000 is, 1900 is not.
  EXPECT_TRUE(DateTime::FromParts(2000, 2, 29).has_value());
  EXPECT_FALSE(DateTime::FromParts(1900, 2, 29).has_value());
  // One past 999999 is refused, not carried into the next second.
  EXPECT_FALSE(DateTime::FromParts(2025, 6, 1, 12, 0, 0, 1000000).has_value());
}

TEST(DateTimeTest, DifferencesAreWallClockSpansAcrossMonthsYearsAndLeapDays) {
  // 29 February 2024 lies in between, so the span is two days.
  EXPECT_EQ(At(2024, 3, 1, 10) - At(2024, 2, 28, 10), 48h);
  EXPECT_EQ(At(2025, 1, 1, 1) - At(2024, 12, 31, 23), 2h);
  EXPECT_EQ(At(2025, 3, 7, 9) - At(2025, 3, 8, 9), -24h);
  EXPECT_EQ(At(2024, 12, 31, 23) + 2h, At(2025, 1, 1, 1));
  EXPECT_EQ(At(2025, 3, 7, 18, 5, 9, 7).Date(), At(2025, 3, 7));
  // From 10:00:00 to 17:59:59 is 7 h and 3599 s; the fraction must not be cut off.
  EXPECT_DOUBLE_EQ(DateTime::TotalHours(At(2025, 3, 7, 17, 59, 59) - At(2025, 3, 7, 10)), 7.0 + 3599.0 / 3600.0);
  EXPECT_DOUBLE_EQ(DateTime::TotalDays(36h), 1.5);
}

}  // namespace
