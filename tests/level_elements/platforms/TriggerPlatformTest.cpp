/*
 * Checks a platform that runs out when switched on and back when switched off. The tests call
 * SwitchOn and SwitchOff directly and follow the run by the surface's position and the track's
 * sound: the moving clip during a run, the stop clip after it. Repeated calls must change nothing.
 */
#include <gtest/gtest.h>

#include "level_elements/platforms/TrackFixture.h"
#include "level_elements/platforms/TriggerPlatform.h"

namespace {

using namespace platforms_test;

// Switched straight from code here; the switches' side is in the switch tests.
struct TriggerFixture : TrackFixture {
  TriggerPlatform* platform = nullptr;
  // A bare object is enough here, as the switch calls are given just its transform.
  engine::GameObject* ball = nullptr;

  void SetUp() override {
    TrackFixture::SetUp();
    platform = &Track<TriggerPlatform>({{0, 0}, {3, 0}}, 3.0f);
    ball = &scene().CreateGameObject("Ball");
    Frames(1);
  }
};

TEST_F(TriggerFixture, SwitchedOnItRunsOutInUnscaledTimeAndAnotherSwitchOnNeitherMovesNorSounds) {
  engine.time().SetTimeScale(0.0f);
  platform->SwitchOn(ball->transform());
  EXPECT_TRUE(platform->isOn());
  EXPECT_EQ(TrackSound(), &movingClip);
  Frames(30);
  const Vec2 halfWay = SurfaceAt(*platform);
  EXPECT_NEAR(halfWay.x, 1.5f, 0.1f) << "runs while the level is frozen";

  // Silences the first run, so that a sound heard after the second call could only come from that
  // call.
  trackSource->Stop();
  platform->SwitchOn(ball->transform());
  Frames(1);
  EXPECT_EQ(TrackSound(), nullptr) << "no sound";
  EXPECT_GT(SurfaceAt(*platform).x, halfWay.x) << "the first run goes on untouched";
  // The whole run of 3 units at 3 per second takes 60 frames, and about half are already spent.
  EXPECT_NEAR(FramesUntilAt(*platform, {3, 0}), 30, 2);
  Frames(1);
  EXPECT_EQ(TrackSound(), &stopClip);
}

TEST_F(TriggerFixture, SwitchedOffWithNoSwitchHoldingItItRunsBackAndSwitchedOffAgainItStaysPut) {
  platform->SwitchOn(ball->transform());
  Frames(30);
  platform->SwitchOff(ball->transform());
  EXPECT_FALSE(platform->isOn());
  EXPECT_EQ(TrackSound(), &movingClip);
  // Back over the cut-short leg's full second.
  EXPECT_NEAR(FramesUntilAt(*platform, {0, 0}), 60, 2);
  Frames(2);
  EXPECT_EQ(TrackSound(), &stopClip);

  trackSource->Stop();
  platform->SwitchOff(ball->transform());
  Frames(5);
  EXPECT_EQ(TrackSound(), nullptr);
  EXPECT_EQ(SurfaceAt(*platform), (Vec2{0, 0}));
}

TEST_F(TrackFixture, ATriggerPlatformWithOneWaypointStaysWhereItIsAndItsRunEndsAtOnce) {
  auto& track = Track<TriggerPlatform>({{4, 4}}, 3.0f);
  engine::GameObject& ball = scene().CreateGameObject("Ball");
  Frames(1);
  track.SwitchOn(ball.transform());
  Frames(1);
  // The end is reported although the surface never went to (4, 4).
  EXPECT_EQ(TrackSound(), &stopClip) << "the run ended at once";
  EXPECT_EQ(SurfaceAt(track), (Vec2{0, 0}));
  EXPECT_TRUE(track.isOn());
}

}  // namespace
