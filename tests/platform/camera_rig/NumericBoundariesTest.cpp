/*
 * Checks how a view's centre is moved so that its edges stay within numeric limits. Each ClampCase
 * pairs limits and a view with the centre expected back, and one parameterized test body runs
 * them, from views that already fit to views too large to fit.
 */
#include <gtest/gtest.h>

#include "platform/camera_rig/NumericBoundaries.h"

namespace {

using engine::NumericBoundaries;
using engine::Vec2;

// The numbers are fixed at x 0 to 40 and y -10 to 10, and the flags choose which count. An unused
// side keeps its number, so ignoring a flag would move the UnusedLimitsIgnored centre.
NumericBoundaries Limits(bool left, bool right, bool top, bool bottom) {
  NumericBoundaries b;
  b.useLeftBoundary = left;
  b.leftBoundary = 0.0f;
  b.useRightBoundary = right;
  b.rightBoundary = 40.0f;
  b.useTopBoundary = top;
  b.topBoundary = 10.0f;
  b.useBottomBoundary = bottom;
  b.bottomBoundary = -10.0f;
  return b;
}

struct ClampCase {
  const char* name;
  NumericBoundaries limits;
  Vec2 center;
  float halfWidth;
  float halfHeight;
  Vec2 expected;
};

class Clamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(Clamp, KeepsTheViewInside) {
  const ClampCase& c = GetParam();
  const Vec2 got = c.limits.Clamp(c.center, c.halfWidth, c.halfHeight);
  // The tolerance absorbs rounding: 12 * 16 / 9 is about 0.00003 above the 21.3333 its case
  // expects.
  EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
}

const NumericBoundaries kAll = Limits(true, true, true, true);

// A limit stops the view's edge, not its centre: with left 0 and half-width 8, x = 3 becomes 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clamp,
    ::testing::Values(
        ClampCase{"InsideUntouched", kAll, {20, 0}, 8, 4.5f, {20, 0}},
        ClampCase{"LeftPushesRight", kAll, {3, 0}, 8, 4.5f, {8, 0}},
        ClampCase{"RightPushesLeft", kAll, {39, 0}, 8, 4.5f, {32, 0}},
        ClampCase{"TopPushesDown", kAll, {20, 9}, 8, 4.5f, {20, 5.5f}},
        ClampCase{"BottomPushesUp", kAll, {20, -30}, 8, 4.5f, {20, -5.5f}},
        ClampCase{"CornerPushesBoth", kAll, {-5, 12}, 8, 4.5f, {8, 5.5f}},
        ClampCase{"EdgeExactlyOnTheLimitStays", kAll, {8, 5.5f}, 8, 4.5f, {8, 5.5f}},
        ClampCase{"UnusedLimitsIgnored", Limits(false, false, false, false), {-100, 100}, 8, 4.5f, {-100, 100}},
        ClampCase{"OnlyTheUsedSide", Limits(false, true, true, false), {-100, -100}, 8, 4.5f, {-100, -100}},
        // A view wider than the space between the limits: right wins over left.
        ClampCase{"TooWideRightWins", kAll, {20, 0}, 30, 4.5f, {10, 0}},
        // Taller than the space: bottom wins over top.
        ClampCase{"TooTallBottomWins", kAll, {20, 0}, 8, 15, {20, 5}},
        // A 16:9 view of size 12 with a left limit at 0 keeps x at 12 * 16 / 9 or more.
        ClampCase{"SixteenByNineSizeTwelve", Limits(true, false, false, false), {0, 0}, 12.0f * 16.0f / 9.0f, 12,
                  {21.3333f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
