/*
 * Moves balls on and off plates and levers and checks when the state, the visible part, the sound
 * and the events change. An action lasts 0.25 s, or 15 frames, so the tests step 7 frames to look
 * inside one and 16 to look just past it. The fixture's listeners add up the on and off events
 * across all switches of a test. The last test joins a plate and a lever to one platform, which
 * has to stay out while either of them is on.
 */
#include <gtest/gtest.h>

#include <string>

#include "level_elements/switches/SwitchFixture.h"

namespace {

using namespace switches_test;

// ---- StandUpSwitch --------------------------------------------------------------

TEST_F(SwitchFixture, APlateWithoutAPlatformIsOnWhileEitherBallStandsOnItAndOffWhenTheLastLeaves) {
  engine::AudioSource* sound = nullptr;
  StandUpSwitch& plate = Plate(0.0f, &sound);
  Ball red = MakeBall("Red", {-5.0f, kOnBallHeight});
  Ball blue = MakeBall("Blue", {-7.0f, kOnBallHeight});
  Frames(1);
  EXPECT_FALSE(plate.off->gameObject().activeSelf()) << "markers hidden at start";
  EXPECT_EQ(plate.switchObj->position().y, -1.2f) << "resting at the off marker";

  PutBall(red, At(0.0f));
  EXPECT_EQ(Playing(*sound), &switchClip) << "sounds as the press starts";
  Frames(7);
  // The button travels from -1.2 to -1.4, about 0.013 a frame, so the tolerance of 0.02 forgives
  // roughly one and a half frames around the middle.
  EXPECT_NEAR(plate.switchObj->position().y, -1.3f, 0.02f) << "half-way down, linearly";
  EXPECT_FALSE(plate.IsOn());
  ASSERT_GT(StepUntil([&] { return plate.IsOn(); }, 20), 0);
  EXPECT_EQ(switchedOn, 1);

  // The plate's trigger is 1.5 wide, so x = 0.5 is within its half-width of 0.75 and both balls
  // stand on it together.
  PutBall(blue, At(0.5f));
  Frames(16);
  EXPECT_EQ(switchedOn, 2) << "every entry presses again";
  EXPECT_EQ(plate.countTrigger(), 2);

  Away(red);
  // Longer than the 15 frames of a release, so one wrongly started by the first ball leaving would
  // have finished and been counted.
  Frames(20);
  EXPECT_TRUE(plate.IsOn()) << "one ball still stands on it";
  EXPECT_EQ(switchedOff, 0);

  // Silences what the presses left playing; otherwise the check for no sound during the release
  // would prove nothing.
  sound->Stop();
  Away(blue);
  // Stops short of the 15 frames, while the release is still running. The 5 further frames allowed
  // below take it past the end.
  Frames(12);
  EXPECT_EQ(Playing(*sound), nullptr) << "the release sounds at its end";
  ASSERT_GT(StepUntil([&] { return !plate.IsOn(); }, 5), 0);
  EXPECT_EQ(switchedOff, 1);
  EXPECT_EQ(Playing(*sound), &switchClip);
  EXPECT_EQ(plate.switchObj->position().y, -1.2f);
  EXPECT_EQ(plate.countTrigger(), 0);
}

// ---- JoyStickSwitch -------------------------------------------------------------

TEST_F(SwitchFixture, ALeverFlipsAtTheEndOfEachFlipAndTurnsToTheAngleOfItsNewState) {
  JoyStickSwitch& lever = Lever(0.0f);
  Ball red = MakeBall("Red", {-5.0f, kOnBallHeight});
  Frames(1);
  EXPECT_FLOAT_EQ(lever.switchObj->localRotation(), 40.0f);

  PutBall(red, At(-0.3f));
  Frames(16);
  EXPECT_TRUE(lever.IsOn());
  EXPECT_FLOAT_EQ(lever.switchObj->localRotation(), -40.0f) << "a repeating lever ignores the side";

  // A flip needs a fresh entry, so the ball leaves before it touches again. It now comes from the
  // other side, yet the lever still goes to the plain off angle.
  Away(red);
  PutBall(red, At(0.3f));
  Frames(7);
  EXPECT_TRUE(lever.IsOn()) << "flips only at the end of the flip";
  Frames(9);
  EXPECT_FALSE(lever.IsOn());
  EXPECT_FLOAT_EQ(lever.switchObj->localRotation(), 40.0f);
  EXPECT_EQ(switchedOn, 1);
  EXPECT_EQ(switchedOff, 1);
}

// One touch of a one-time lever. From the left (-0.3) it ends at 40, the same angle as the off
// position, although the lever is on; level (0) and right (0.3) both end at -40. The angle
// therefore does not tell the state of such a lever.
struct SideCase {
  const char* name;
  float ballX;  // relative to the lever
  float angle;  // where a one-time lever switched on ends
};

class OneTimeLever : public SwitchFixture, public ::testing::WithParamInterface<SideCase> {};

TEST_P(OneTimeLever, TipsAwayFromABallFromTheLeftAndASecondTouchDoesNothingNotEvenASound) {
  engine::AudioSource* sound = nullptr;
  JoyStickSwitch& lever = Lever(0.0f, &sound);
  lever.oneTime = true;
  Ball red = MakeBall("Red", {-5.0f, kOnBallHeight});
  Frames(1);
  PutBall(red, At(GetParam().ballX));
  EXPECT_EQ(Playing(*sound), &switchClip);
  Frames(16);
  EXPECT_TRUE(lever.IsOn());
  EXPECT_FLOAT_EQ(lever.switchObj->localRotation(), GetParam().angle);

  // Clears the first touch's sound, so that silence after the second touch shows that nothing new
  // was played.
  sound->Stop();
  Away(red);
  PutBall(red, At(GetParam().ballX));
  Frames(16);
  EXPECT_EQ(Playing(*sound), nullptr);
  EXPECT_TRUE(lever.IsOn());
  EXPECT_FLOAT_EQ(lever.switchObj->localRotation(), GetParam().angle);
  EXPECT_EQ(switchedOn, 1);
  EXPECT_EQ(switchedOff, 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, OneTimeLever,
                         ::testing::Values(SideCase{"FromTheLeft", -0.3f, 40.0f}, SideCase{"Level", 0.0f, -40.0f},
                                           SideCase{"FromTheRight", 0.3f, -40.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- two switches on one platform ---------------------------------------------------

TEST_F(SwitchFixture, APlatformHeldByTwoSwitchesGoesBackOnlyWhenTheLastTurnsOff) {
  StandUpSwitch& plate = Plate(0.0f);
  JoyStickSwitch& lever = Lever(4.0f);
  TriggerPlatform& platform = Driven({&plate, &lever});
  Ball red = MakeBall("Red", {-5.0f, kOnBallHeight});
  Ball blue = MakeBall("Blue", {-7.0f, kOnBallHeight});
  Frames(1);

  PutBall(red, At(0.0f));
  PutBall(blue, At(4.0f));
  Frames(16);
  ASSERT_TRUE(plate.IsOn());
  ASSERT_TRUE(lever.IsOn());
  ASSERT_GT(FramesUntilAt(platform, {10, 3}), 0);

  // Leaving and touching again flips the lever off, while the red ball keeps the plate on.
  Away(blue);
  PutBall(blue, At(4.0f));
  Frames(16);
  EXPECT_FALSE(lever.IsOn());
  EXPECT_TRUE(platform.isOn()) << "the plate still holds it";
  // Half a second would carry a released platform about 1.5 units at its speed of 3, so a wrong
  // start would show in its position.
  Frames(30);
  EXPECT_EQ(SurfaceAt(platform), (Vec2{10, 3}));

  Away(red);
  // The plate's release takes about 16 frames before the platform lets go, and 3 units back at
  // speed 3 take 60 more.
  EXPECT_NEAR(FramesUntilAt(platform, {10, 0}), 16 + 60, 2) << "released, then back in a second";
  EXPECT_FALSE(platform.isOn());
}

}  // namespace
