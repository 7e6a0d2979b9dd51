/*
 * Checks how a platform takes up balls that land on it: it becomes their parent, counts them,
 * fires its enter and exit events and lets them go again. DropOn() settles a ball on the top, and
 * the tests then compare the ball's parent, countPlayer() and the two event counters, which can
 * disagree after a bump from below. The last test uses no ball and covers the platform's fixed
 * world angle.
 */
#include <gtest/gtest.h>

#include "level_elements/surfaces/Platform.h"
#include "level_elements/surfaces/SurfaceFixture.h"
#include "platform/tween/TweenManager.h"

namespace {

using namespace surfaces_test;

// A platform 4 x 0.5 whose object stands at y 2; the tests count what its callbacks heard.
struct PlatformFixture : SurfaceFixture {
  Platform* platform = nullptr;
  int entered = 0;
  int exited = 0;

  // The collider offset shifts the surface a ball rests on, while the object's own centre stays at
  // y 2. Passing false for `kinematic` leaves out the rigid body.
  Platform& MakePlatform(Vec2 colliderOffset = {}, bool kinematic = true) {
    platform = &Solid<Platform>("Platform", {0.0f, 2.0f}, {4.0f, 0.5f}, kinematic, colliderOffset);
    platform->onCharacterEnter.AddListener([this] { ++entered; });
    platform->onCharacterExit.AddListener([this] { ++exited; });
    return *platform;
  }
  engine::Transform& Surface() { return platform->transform(); }
  // A ball dropped onto the platform's top, run until it has settled there.
  Ball DropOn(const char* tag, float x) {
    // With no offset the top is 2 + 0.25 = 2.25; the ball starts at 3.05 and rests at 2.75. For
    // the cases that expect no count, the check below confirms that the ball does stand there.
    const float top = platform->transform().position().y + 0.25f + Collider().offset().y;
    Ball ball = MakeBall(tag, {x, top + 0.8f});
    Frames(20);
    EXPECT_NEAR(Y(ball), top + 0.5f, 0.05f) << tag << " should rest on the platform";
    return ball;
  }
  engine::BoxCollider2D& Collider() { return *platform->gameObject().GetComponent<engine::BoxCollider2D>(); }
};

TEST_F(PlatformFixture, ABallStandingOnTopRidesAlongAndIsLetGoWithItsScaleResetWhenItRollsOff) {
  MakePlatform();
  Ball red = DropOn("Red", 0.0f);
  level->controlCharacter = red.controller;
  EXPECT_EQ(ParentOf(red), &Surface());
  EXPECT_EQ(platform->countPlayer(), 1);
  EXPECT_EQ(entered, 1);

  // Moving platforms are moved by tweens of their transforms.
  engine.tweens().MoveX(Surface(), 1.5f, 0.5f).SetEase(engine::Ease::Linear);
  Frames(32);
  EXPECT_NEAR(red.position().x, Surface().position().x, 0.05f) << "carried, not left behind";
  // Rules out that both stayed at x 0, which the comparison above would accept.
  EXPECT_GT(red.position().x, 1.4f);

  // The platform grows while ridden, so the rider's local scale no longer reads 1.
  Surface().SetLocalScale({1.5f, 1.0f, 1.0f});
  Frames(2);
  red.controller->MoveRight(true);
  ASSERT_GT(StepUntil([&] { return ParentOf(red) == nullptr; }, 240), 0);
  EXPECT_EQ(red.object().transform().localScale(), Vec3::One());
  EXPECT_EQ(platform->countPlayer(), 0);
  EXPECT_EQ(exited, 1);
  Frames(30);
  EXPECT_LT(Y(red), 1.0f) << "fell off the edge, free of the platform";
}

struct StandCase {
  const char* name;
  float colliderOffsetY;  // moves the top, not the platform's centre
  bool counted;
};

class Standing : public PlatformFixture, public ::testing::WithParamInterface<StandCase> {};

// The ball rests 0.75 + offset above the centre, and this must exceed 0.5: an offset of -0.2 gives
// 0.55 and counts, -0.3 gives 0.45 and does not.
TEST_P(Standing, OnlyABallWhoseCentreIsMoreThanHalfAUnitAboveThePlatformsCentreIsCounted) {
  MakePlatform({0.0f, GetParam().colliderOffsetY});
  Ball red = DropOn("Red", 0.0f);
  EXPECT_EQ(ParentOf(red) == &Surface(), GetParam().counted);
  EXPECT_EQ(platform->countPlayer(), GetParam().counted ? 1 : 0);
  EXPECT_EQ(entered, GetParam().counted ? 1 : 0);
}

// A resting ball's centre is 0.75 + offset above the platform's centre.
INSTANTIATE_TEST_SUITE_P(Heights, Standing,
                         ::testing::Values(StandCase{"WellAbove", 0.0f, true}, StandCase{"JustAbove", -0.2f, true},
                                           StandCase{"JustBelow", -0.3f, false},
                                           StandCase{"FarBelow", -0.8f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatformFixture, ABallBumpingTheUndersideLowersTheCountAndReportsTheLastExitWhileAnotherStillStands) {
  // A low platform: a ball on the floor jumps into its underside.
  platform = &Solid<Platform>("Platform", {0.0f, 0.5f}, {4.0f, 0.5f}, true);
  platform->onCharacterEnter.AddListener([this] { ++entered; });
  platform->onCharacterExit.AddListener([this] { ++exited; });
  Ball red = DropOn("Red", 0.0f);
  ASSERT_EQ(platform->countPlayer(), 1);
  Ball blue = MakeBall("Blue", {1.0f, -1.0f});
  Frames(5);
  blue.controller->Jump();
  ASSERT_GT(StepUntil([&] { return exited > 0; }, 120), 0) << "the bump from below ends with an exit";
  EXPECT_EQ(entered, 1) << "the bump itself is not counted";
  // The bump did not raise the count, yet its exit lowers it from 1 to 0, so the count can be
  // smaller than the number of balls riding.
  EXPECT_EQ(platform->countPlayer(), 0);
  EXPECT_EQ(ParentOf(red), &Surface()) << "the red ball still rides";
  EXPECT_EQ(ParentOf(blue), nullptr);
}

TEST_F(PlatformFixture, AFixedPlatformKeepsItsWorldAngleUnderATurningParent) {
  MakePlatform({}, false);
  platform->fixedAngle = {0.0f, 0.0f, 15.0f};
  engine::GameObject& wheel = scene().CreateGameObject("Wheel");
  Surface().SetParent(&wheel.transform());
  wheel.transform().SetRotation(90.0f);
  Frames(1);
  // The wheel stands at 90, so the platform's local angle has to become 15 - 90 = -75 to give 15
  // in the world.
  EXPECT_FLOAT_EQ(Surface().rotation(), 15.0f);

  platform->fixedRotation = false;
  wheel.transform().SetRotation(120.0f);
  Frames(1);
  // The local angle is left at -75, so the world angle is now 120 - 75 = 45.
  EXPECT_FLOAT_EQ(Surface().rotation(), 45.0f) << "free to turn with the wheel";
}

}  // namespace
