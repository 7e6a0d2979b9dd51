/*
 * Drops balls onto a spring pad and checks the launch, the limit on sideways speed, the delayed
 * sound and coil punch, and the filter by ball tag. The tests that expect a launch step until the
 * ball rises faster than 5 units/s and take that frame as the moment of the push; later checks
 * count from there.
 */
#include <gtest/gtest.h>

#include "level_elements/ElementFixture.h"
#include "level_elements/props/Spring.h"

namespace {

using namespace elements_test;

// A spring pad on the floor at x 0, top at y 0; its coil is a child at rest at (0, 0.5).
struct SpringFixture : ElementFixture {
  engine::AudioClip boing = Clip("spring");
  engine::AudioSource* source = nullptr;

  Spring& MakeSpring(Vec2 force) {
    scene().BeginConstruction();
    // The centre at -0.75 and a height of 1.5 put the top at y 0. The coil's local 1.25 then gives
    // its world height, -0.75 + 1.25 = 0.5.
    engine::GameObject& go = Box("Spring", {0.0f, -0.75f}, {2.0f, 1.5f}, 0);
    auto& spring = go.AddComponent<Tagged<Spring>>(std::vector<std::string>{"Red"});
    spring.force = force;
    spring.obj = &Child(go, "Coil", {0.0f, 1.25f, 0.0f}).transform();
    spring.audio = &Sounding(go, &source);
    source->SetClip(&boing);
    scene().EndConstruction();
    return spring;
  }
};

struct CutCase {
  bool holdRight;
  float vxNextFrame;
};

class SpringLaunch : public SpringFixture, public ::testing::WithParamInterface<CutCase> {};

TEST_P(SpringLaunch, APushBeyondTheSpeedLimitIsCutBackWhileADirectionIsHeld) {
  MakeSpring({15.0f, 10.0f});
  Ball red = MakeBall("Red", {0.0f, 1.0f});
  red.controller->MoveRight(GetParam().holdRight);
  ASSERT_GT(StepUntil([&] { return red.velocity().y > 5.0f; }, 120), 0) << "the spring launched the ball";
  EXPECT_NEAR(red.velocity().x, GetParam().vxNextFrame, 0.6f);
  if (!GetParam().holdRight) {
    // One frame of braking takes 30 / 60 = 0.5 off the speed, for example from 14.5 to 14.0.
    const float before = red.velocity().x;
    Frames(1);
    EXPECT_NEAR(red.velocity().x, before - 30.0f / 60.0f, 1e-3f) << "brakes at 30 units/s²";
  }
}

// With right held, the push of 15 is cut to 7; with nothing held it loses one frame of braking, 15
// - 0.5 = 14.5.
INSTANTIATE_TEST_SUITE_P(Cases, SpringLaunch, ::testing::Values(CutCase{true, 7.0f}, CutCase{false, 14.5f}),
                         [](const auto& info) { return info.param.holdRight ? "RightHeld" : "NothingHeld"; });

TEST_F(SpringFixture, TheCoilPunchesAndSoundsAMomentAfterThePush) {
  Spring& spring = MakeSpring({0.0f, 15.0f});
  Ball red = MakeBall("Red", {0.0f, 1.0f});
  ASSERT_GT(StepUntil([&] { return red.velocity().y > 5.0f; }, 120), 0);
  EXPECT_EQ(Playing(*source), nullptr);
  EXPECT_FALSE(engine.tweens().IsTweening(*spring.obj));
  Frames(4);
  EXPECT_EQ(Playing(*source), &boing);
  EXPECT_TRUE(engine.tweens().IsTweening(*spring.obj));
}

TEST_F(SpringFixture, ASpringTouchedAgainMidPunchRestartsFromTheCoilsRestAndPushesAgain) {
  Spring& spring = MakeSpring({0.0f, 15.0f});
  Ball red = MakeBall("Red", {0.0f, 1.0f});
  ASSERT_GT(StepUntil([&] { return red.velocity().y > 5.0f; }, 120), 0);
  // The fall has to be awaited first: the next wait for a speed above 5 would otherwise be met by
  // the first launch.
  ASSERT_GT(StepUntil([&] { return red.velocity().y < 0.0f; }, 120), 0) << "falls back";
  ASSERT_TRUE(engine.tweens().IsTweening(*spring.obj)) << "still punching";
  ASSERT_GT(StepUntil([&] { return red.velocity().y > 5.0f; }, 120), 0) << "pushed again";
  // A new punch starts a few frames after its push, so on this frame no tween should be running.
  EXPECT_FALSE(engine.tweens().IsTweening(*spring.obj)) << "the running punch was finished";
  EXPECT_NEAR(spring.obj->localPosition().y, 1.25f, 1e-4f) << "at its rest";
}

TEST_F(SpringFixture, AnUnlistedBallIsNotLaunched) {
  Spring& spring = MakeSpring({0.0f, 15.0f});
  Ball blue = MakeBall("Blue", {0.0f, 1.0f});
  Frames(60);
  EXPECT_LE(blue.velocity().y, 0.0f);
  EXPECT_FALSE(engine.tweens().IsTweening(*spring.obj));
}

}  // namespace
