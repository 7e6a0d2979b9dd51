/*
 * Checks each easing curve at its two ends, at one sample point and outside the 0 to 1 range. One
 * table feeds both tests, so a new row gets all of these checks. Some curves appear twice because
 * one sample would not reach all of their pieces.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace {

using engine::Ease;

struct EaseCase {
  Ease ease;
  const char* name;
  // Progress through the run, from 0 to 1, not a time in seconds.
  float t;
  float expected;
};

// Reference values from the closed forms at a point where each curve is distinctive.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.3f, 0.3f},
    {Ease::InSine, "InSine", 0.5f, 1.0f - std::sqrt(0.5f)},
    {Ease::OutSine, "OutSine", 0.5f, std::sqrt(0.5f)},
    {Ease::InOutSine, "InOutSine", 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
    {Ease::InQuad, "InQuad", 0.5f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.5f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.25f, 0.125f},
    {Ease::InOutQuad, "InOutQuadLate", 0.75f, 0.875f},
    {Ease::InCubic, "InCubic", 0.5f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.5f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.25f, 0.0625f},
    {Ease::InQuart, "InQuart", 0.5f, 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.5f, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.25f, 0.03125f},
    {Ease::InExpo, "InExpo", 0.5f, 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.5f, 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.25f, 0.015625f},
    {Ease::InBack, "InBack", 0.5f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.5f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.25f, -0.0996818f},
    {Ease::InBounce, "InBounce", 0.5f, 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.5f, 0.765625f},
    {Ease::OutBounce, "OutBounceLastHop", 0.95f, 0.98453125f},
    {Ease::InOutBounce, "InOutBounce", 0.25f, 0.1171875f},
    {Ease::InElastic, "InElastic", 0.5f, -0.015625f},
    {Ease::OutElastic, "OutElastic", 0.5f, 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.25f, 0.0119694f},
};

// Needs no engine, because EaseValue is tested as a plain function of curve and progress.
class TweenEase : public ::testing::TestWithParam<EaseCase> {};

// The ends are compared exactly, so a finished run lands on its end value without a rounding
// error; only the sample has a tolerance. InOutQuad, for example, gives 2 * 0.25 * 0.25 = 0.125 in
// its first half and the mirrored 1 - 0.125 = 0.875 at 0.75.
TEST_P(TweenEase, EndPointsAreExactAndMidValueFollowsTheCurve) {
  const EaseCase& c = GetParam();
  EXPECT_EQ(engine::EaseValue(c.ease, 0.0f), 0.0f);
  EXPECT_EQ(engine::EaseValue(c.ease, 1.0f), 1.0f);
  EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5f);
}

// Progress is limited, not the result: OutBack still passes 1 in mid-run (1.0877 at 0.5).
TEST_P(TweenEase, ProgressOutsideTheRunIsClamped) {
  const EaseCase& c = GetParam();
  EXPECT_EQ(engine::EaseValue(c.ease, -0.5f), 0.0f);
  EXPECT_EQ(engine::EaseValue(c.ease, 1.5f), 1.0f);
}

// Test names must be unique, hence "InOutQuadLate" and "OutBounceLastHop" for the second samples.
INSTANTIATE_TEST_SUITE_P(TweenEases, TweenEase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EaseCase>& info) { return info.param.name; });

}  // namespace
