#include "TweenFixture.h"

namespace tween_test {
namespace {

using engine::Color;
using engine::Ease;
using engine::Vec2;
using engine::Vec3;

class TweenValues : public TweenFixture {};

// The gift boxes open in turn: an integer runs from -1 to 4 after a delay and
// every new value from 0 up opens one box, in order, exactly once.
TEST_F(TweenValues, IntegerTweenVisitsEveryValueOnceInOrder) {
  engine::Transform& owner = MakeObject();
  int value = -1;
  std::vector<int> opened;
  tweens()
      .To(owner, [&] { return value; },
          [&](int v) {
            if (v != value && v >= 0) opened.push_back(v);
            value = v;
          },
          4, 3.0f)
      .SetDelay(1.0f)
      .SetEase(Ease::InQuad);
  Seconds(0.9f);
  EXPECT_TRUE(opened.empty());
  Seconds(3.2f);
  EXPECT_EQ(opened, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(value, 4);
}

TEST_F(TweenValues, SixtyFourBitCountersStayExact) {
  engine::Transform& owner = MakeObject();
  int64_t coins = 10'000'000'000;
  const int64_t target = coins + 500;
  tweens().To<int64_t>(owner, [&] { return coins; }, [&](int64_t v) { coins = v; }, target, 0.5f);
  Seconds(0.6f);
  EXPECT_EQ(coins, target);
}

TEST_F(TweenValues, VectorAndColorValuesInterpolatePerComponent) {
  engine::Transform& owner = MakeObject();
  Vec2 v{0.0f, 10.0f};
  Color c = Color::White();
  tweens().To(owner, [&] { return v; }, [&](Vec2 x) { v = x; }, Vec2{2.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  tweens().To(owner, [&] { return c; }, [&](Color x) { c = x; }, Color{1.0f, 0.0f, 0.5f, 0.0f}, 1.0f)
      .SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_NEAR(v.x, 1.0f, 1e-3f);
  EXPECT_NEAR(v.y, 5.0f, 1e-2f);
  EXPECT_NEAR(c.g, 0.5f, 1e-3f);
  EXPECT_NEAR(c.b, 0.75f, 1e-3f);
  EXPECT_NEAR(c.a, 0.5f, 1e-3f);
  Seconds(0.55f);
  EXPECT_EQ(v, (Vec2{2.0f, 0.0f}));
  EXPECT_EQ(c, (Color{1.0f, 0.0f, 0.5f, 0.0f}));
}

TEST_F(TweenValues, AnEmptyGetterOrSetterMakesNoTween) {
  engine::Transform& owner = MakeObject();
  float x = 0.0f;
  engine::Tween tween = tweens().To<float>(owner, {}, [&](float v) { x = v; }, 1.0f, 1.0f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(tweens().ActiveCount(), 0);
}

struct PunchCase {
  const char* name;
  float elasticity;
};

class TweenPunch : public TweenFixture, public ::testing::WithParamInterface<PunchCase> {};

// The spring's coil: pushed down by the punch, swinging back (or not, without
// elasticity), and at rest where it started when the punch ends.
TEST_P(TweenPunch, SwingsAroundTheStartAndEndsThere) {
  engine::Transform& coil = MakeObject("coil");
  coil.SetLocalPosition(Vec3{1.0f, 2.0f});
  engine::Tween punch = tweens().PunchPosition(coil, Vec3{0.0f, -0.36f}, 1.0f, 10, GetParam().elasticity);
  float lowest = 0.0f, highest = 0.0f;
  bool firstMoveDown = false;
  for (int f = 0; f < 58; ++f) {
    Frames(1);
    const float offset = coil.localPosition().y - 2.0f;
    if (f == 0) firstMoveDown = offset < 0.0f;
    lowest = std::min(lowest, offset);
    highest = std::max(highest, offset);
  }
  EXPECT_TRUE(firstMoveDown);
  EXPECT_LT(lowest, -0.25f);
  EXPECT_GE(lowest, -0.36f);
  if (GetParam().elasticity > 0.0f) {
    EXPECT_GT(highest, 0.2f);
  } else {
    EXPECT_EQ(highest, 0.0f);
  }
  Seconds(0.1f);
  EXPECT_FALSE(punch.IsActive());
  EXPECT_EQ(coil.localPosition(), (Vec3{1.0f, 2.0f, 0.0f}));
}

INSTANTIATE_TEST_SUITE_P(TweenPunchElasticity, TweenPunch,
                         ::testing::Values(PunchCase{"Elastic", 1.0f}, PunchCase{"Stiff", 0.0f}),
                         [](const ::testing::TestParamInfo<PunchCase>& info) { return info.param.name; });

class TweenPunchKinds : public TweenFixture {};

// A spring touched again mid-punch: the old punch jumps to its end (the rest
// position) and the new one starts from there, not from a displaced point.
TEST_F(TweenPunchKinds, CompletingAPunchRestoresTheRestValue) {
  engine::Transform& coil = MakeObject("coil");
  tweens().PunchPosition(coil, Vec3{0.0f, -0.36f}, 1.0f).SetEase(Ease::OutBounce);
  tweens().PunchScale(coil, Vec3{0.5f, 0.5f, 0.5f}, 1.0f);
  tweens().PunchRotation(coil, 30.0f, 1.0f);
  Seconds(0.1f);
  EXPECT_NE(coil.localPosition().y, 0.0f);
  EXPECT_NE(coil.localScale().x, 1.0f);
  EXPECT_NE(coil.localRotation(), 0.0f);
  EXPECT_EQ(tweens().Kill(coil, true), 3);
  EXPECT_EQ(coil.localPosition(), Vec3{});
  EXPECT_EQ(coil.localScale(), Vec3::One());
  EXPECT_EQ(coil.localRotation(), 0.0f);
  tweens().PunchPosition(coil, Vec3{0.0f, -0.36f}, 1.0f);
  Seconds(1.05f);
  EXPECT_EQ(coil.localPosition(), Vec3{});
}

}  // namespace
}  // namespace tween_test
