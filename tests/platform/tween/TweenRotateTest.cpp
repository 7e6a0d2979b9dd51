/*
 * Checks that the rotate mode decides which way a linear one-second turn goes and where it lands,
 * then that a world-space turn takes the parent's angle into account. Each table row sets a start
 * angle, samples the turn halfway and again just past its end, so both the path and the landing
 * value are pinned.
 */
#include "TweenFixture.h"

namespace tween_test {
namespace {

using engine::RotateMode;

struct RotateCase {
  const char* name;
  RotateMode mode;
  bool relative;
  float start;
  float end;
  float mid;    // halfway, linear
  float final;
};

// Example: Fast from 350 to 10 climbs 20 degrees and passes 360 halfway, while FastBeyond360 with
// the same numbers falls 340 degrees and passes 180. Relative rows add the end to the start, so 30
// and -400 land on -370, with -170 halfway.
const RotateCase kRotations[] = {
    {"FastTakesTheShorterArcUp", RotateMode::Fast, false, 350.0f, 10.0f, 360.0f, 10.0f},
    {"FastTakesTheShorterArcDown", RotateMode::Fast, false, 10.0f, 350.0f, 0.0f, 350.0f},
    {"FastNegativeTarget", RotateMode::Fast, false, 0.0f, 270.0f, -45.0f, 270.0f},
    {"BeyondTurnsTwice", RotateMode::FastBeyond360, false, 0.0f, 720.0f, 360.0f, 720.0f},
    {"BeyondTakesTheLongWayLiterally", RotateMode::FastBeyond360, false, 350.0f, 10.0f, 180.0f, 10.0f},
    {"BeyondWheelSpinClockwise", RotateMode::FastBeyond360, false, 90.0f, -3690.0f, -1800.0f, -3690.0f},
    {"AxisAddIsRelative", RotateMode::LocalAxisAdd, false, 30.0f, 90.0f, 75.0f, 120.0f},
    {"SetRelativeAddsEvenInFastMode", RotateMode::Fast, true, 30.0f, -400.0f, -170.0f, -370.0f},
};

class TweenRotate : public TweenFixture, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(TweenRotate, ModeDecidesThePath) {
  const RotateCase& c = GetParam();
  engine::Transform& t = MakeObject();
  t.SetLocalRotation(c.start);
  engine::Tween tween = tweens().LocalRotate(t, c.end, 1.0f, c.mode).SetEase(engine::Ease::Linear);
  if (c.relative) tween.SetRelative();
  Seconds(0.5f);
  EXPECT_NEAR(t.localRotation(), c.mid, 0.05f);
  Seconds(0.55f);
  EXPECT_FALSE(tween.IsActive());
  // The landing value is the end as given: the upward Fast row passes through 360 yet must read 10
  // here, not 370.
  EXPECT_FLOAT_EQ(t.localRotation(), c.final);
}

INSTANTIATE_TEST_SUITE_P(TweenRotateModes, TweenRotate, ::testing::ValuesIn(kRotations),
                         [](const ::testing::TestParamInfo<RotateCase>& info) { return info.param.name; });

class TweenRotateWorld : public TweenFixture {};

TEST_F(TweenRotateWorld, WorldAngleAccountsForTheParent) {
  engine::Transform& parent = MakeObject("parent");
  engine::Transform& child = MakeObject("child");
  child.SetParent(&parent);
  parent.SetLocalRotation(90.0f);
  tweens().Rotate(child, 180.0f, 0.5f).SetEase(engine::Ease::Linear);
  Seconds(0.25f);
  // The child starts at world angle 90, inherited from its parent, so halfway to 180 is 135.
  EXPECT_NEAR(child.rotation(), 135.0f, 0.05f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(child.rotation(), 180.0f);
  EXPECT_FLOAT_EQ(child.localRotation(), 90.0f);
}

}  // namespace
}  // namespace tween_test
