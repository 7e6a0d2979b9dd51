/*
 * Checks platforms that carry a surface along waypoints, from the shared track up to the kinds
 * that run by themselves or under a standing ball. A run is a chain of legs, each lasting its
 * distance over the speed; Move goes towards the last waypoint and ReserveMove back to the first,
 * with callbacks for progress and for the end. The expected frame counts come from those times at
 * 60 frames per second, with a frame or two of tolerance. CurrentPoint and the track's sound show
 * which state the run is in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_elements/platforms/AutoMovingPlatform.h"
#include "level_elements/platforms/StandUpMovePlatform.h"
#include "level_elements/platforms/TrackFixture.h"

namespace {

using namespace platforms_test;

// ---- the track and its two runs -----------------------------------------------

TEST_F(TrackFixture, TheTrackStartsAtTheFirstWaypointAndIsDrawnThroughEveryOne) {
  auto& track = Track<BaseMovingPlatform>({{2, 0}, {5, 0}, {5, 4}}, 2.0f);
  EXPECT_EQ(SurfaceAt(track), (Vec2{2, 0}));
  ASSERT_EQ(track.points.size(), 3u);
  ASSERT_EQ(track.lineRenderer->positionCount(), 3);
  EXPECT_EQ(track.lineRenderer->GetPosition(2), (Vec3{5, 4, 0}));
  EXPECT_EQ(track.CurrentPoint, 0);
}

TEST_F(TrackFixture, AOneWaypointTrackIsNeitherPlacedNorDrawnAndItsRunsCompleteAtOnce) {
  auto& track = Track<BaseMovingPlatform>({{2, 3}}, 2.0f);
  EXPECT_EQ(SurfaceAt(track), (Vec2{0, 0})) << "left where the level put it";
  EXPECT_EQ(track.lineRenderer->positionCount(), 0);
  int done = 0;
  // With no leg to run, the end callback is called inside Move itself, so a caller waiting for it
  // is not left hanging.
  track.Move(false, [&] { ++done; });
  track.ReserveMove(true, [&] { ++done; });
  EXPECT_EQ(done, 2) << "both runs end before returning";
  Frames(30);
  EXPECT_EQ(SurfaceAt(track), (Vec2{0, 0}));
  EXPECT_EQ(track.CurrentPoint, 0);
}

// An L of legs 3 and 4 at 2 per second: 1.5 s then 2 s, each leg started one
// frame after the last ended.
TEST_F(TrackFixture, ARunGoesLegByLegInDistanceOverSpeedAndFollowsOnlyItsFirstLeg) {
  auto& track = Track<BaseMovingPlatform>({{0, 0}, {3, 0}, {3, 4}}, 2.0f);
  Frames(1);
  int updates = 0;
  int done = 0;
  // The flag chooses unscaled time, the first callback comes once at the end of the whole run, and
  // the second comes during the first leg.
  track.Move(
      false, [&] { ++done; }, [&] { ++updates; });
  EXPECT_EQ(track.CurrentPoint, 1) << "counted as the leg starts";
  EXPECT_NEAR(FramesUntilAt(track, {3, 0}), 90, 1);
  Frames(1);
  EXPECT_EQ(track.CurrentPoint, 2);
  // Taken when the second leg has already begun, so an unchanged count at the end shows that leg
  // made no calls.
  const int firstLegUpdates = updates;
  EXPECT_NEAR(firstLegUpdates, 90, 1);
  EXPECT_NEAR(FramesUntilAt(track, {3, 4}), 120, 1);
  Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(updates, firstLegUpdates) << "the second leg is not followed";

  track.ReserveMove(false, [&] { ++done; });
  EXPECT_EQ(track.CurrentPoint, 1);
  EXPECT_NEAR(FramesUntilAt(track, {3, 0}), 120, 1);
  // The leg of 3 takes 90 frames, and one more passes between the legs; on the way out that frame
  // was spent by a separate Frames(1).
  EXPECT_NEAR(FramesUntilAt(track, {0, 0}), 91, 1);
  Frames(1);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(track.CurrentPoint, 0);
}

TEST_F(TrackFixture, AnUnscaledRunMovesWhileTheLevelIsFrozenAndAScaledOneWaits) {
  auto& unscaled = Track<BaseMovingPlatform>({{0, 0}, {3, 0}}, 3.0f, "Unscaled");
  auto& scaled = Track<BaseMovingPlatform>({{0, 5}, {3, 5}}, 3.0f, "Scaled");
  Frames(1);
  engine.time().SetTimeScale(0.0f);
  unscaled.Move(true);
  scaled.Move(false);
  // 3 units at 3 per second take 60 frames; two more allow for the start and the end.
  Frames(62);
  EXPECT_EQ(SurfaceAt(unscaled), (Vec2{3, 0}));
  EXPECT_EQ(SurfaceAt(scaled), (Vec2{0, 5}));
}

// ---- AutoMovingPlatform -------------------------------------------------------

TEST_F(TrackFixture, AnAutoPlatformShuttlesForEverInGameTimeWithoutASound) {
  auto& track = Track<AutoMovingPlatform>({{0, 0}, {6, 0}}, 3.0f);
  for (int trip = 0; trip < 2; ++trip) {
    // 6 units at 3 per second take 120 frames. The first trip has one more because the track
    // starts on the frame after it is built.
    EXPECT_NEAR(FramesUntilAt(track, {6, 0}), trip == 0 ? 121 : 120, 1) << "trip " << trip;
    EXPECT_NEAR(FramesUntilAt(track, {0, 0}), 121, 1) << "trip " << trip;
  }
  EXPECT_EQ(TrackSound(), nullptr);
  // Moves the surface off the waypoint, to about a quarter of the way, so that standing still
  // afterwards can only come from the time scale.
  Frames(30);
  engine.time().SetTimeScale(0.0f);
  const Vec2 frozen = SurfaceAt(track);
  Frames(30);
  EXPECT_EQ(SurfaceAt(track), frozen);
}

// Tracks that give no usable leg: fewer than two waypoints, or a speed of 0, for which distance
// over speed (6 / 0) is no finite time.
struct StillCase {
  const char* name;
  std::vector<Vec2> waypoints;
  float speed;
};

class StillAuto : public TrackFixture, public ::testing::WithParamInterface<StillCase> {};

TEST_P(StillAuto, AnAutoPlatformWithATrackItCannotRunStaysStill) {
  auto& track = Track<AutoMovingPlatform>(GetParam().waypoints, GetParam().speed);
  const Vec2 start = SurfaceAt(track);
  Frames(120);
  EXPECT_EQ(SurfaceAt(track), start);
  // Standing still is not enough: no tween may be left running on the surface either.
  EXPECT_FALSE(engine.tweens().IsTweening(track.platform->transform()));
}

INSTANTIATE_TEST_SUITE_P(Tracks, StillAuto,
                         ::testing::Values(StillCase{"OneWaypoint", {{2, 0}}, 3.0f},
                                           StillCase{"NoWaypoint", {}, 3.0f},
                                           StillCase{"NoSpeed", {{0, 0}, {6, 0}}, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- StandUpMovePlatform ------------------------------------------------------

// A leg of 6 at 2 per second: 3 s out, the ball riding on top.
struct StandUpFixture : TrackFixture {
  StandUpMovePlatform* platform = nullptr;

  void SetUp() override {
    TrackFixture::SetUp();
    platform = &Track<StandUpMovePlatform>({{0, 0}, {6, 0}}, 2.0f);
  }
};

TEST_F(StandUpFixture, ABallStandingOnItRidesToTheEndAndTheMovingSoundLoopsUntilItLeaves) {
  Frames(1);
  EXPECT_EQ(TrackSound(), nullptr);
  Ball red = DropOn(*platform, "Red");
  EXPECT_EQ(TrackSound(), &movingClip);
  Frames(60);
  EXPECT_GT(SurfaceAt(*platform).x, 1.0f);
  EXPECT_NEAR(red.position().x, SurfaceAt(*platform).x, 0.05f) << "carried along";
  ASSERT_GT(FramesUntilAt(*platform, {6, 0}), 0);
  EXPECT_NEAR(red.position().x, 6.0f, 0.05f);
  Frames(60);
  EXPECT_EQ(TrackSound(), &movingClip) << "still looping at the end of the track";

  // Taking the ball away starts the run back, 6 units at 2 per second, or 180 frames.
  PutBall(red, {-20.0f, -1.0f});
  EXPECT_EQ(ParentOf(red), nullptr);
  EXPECT_NEAR(FramesUntilAt(*platform, {0, 0}), 180, 2);
  // The end of the run is reported one frame after the surface arrives, and that is when the stop
  // sound replaces the loop.
  Frames(1);
  EXPECT_EQ(TrackSound(), &stopClip);
}

TEST_F(StandUpFixture, ABallLeavingHalfWaySendsItBackFromThereOverTheWholeLegTime) {
  Frames(1);
  Ball red = DropOn(*platform, "Red");
  // Out 1.5 s of the 3 s leg: half-way.
  ASSERT_GT(StepUntil([&] { return SurfaceAt(*platform).x >= 3.0f; }), 0);
  PutBall(red, {-20.0f, -1.0f});
  const float from = SurfaceAt(*platform).x;
  // CurrentPoint went to 1 when the leg out began, so it must return to 0 at once when the way
  // back begins.
  EXPECT_EQ(platform->CurrentPoint, 0) << "the cut-short leg is counted back";
  // Back over the leg's full 3 s, at half the speed.
  Frames(90);
  // About 3 units are left to cover in 3 s, so after 90 frames half of them, about 1.5, remain.
  EXPECT_NEAR(SurfaceAt(*platform).x, from / 2.0f, 0.1f);
  EXPECT_NEAR(FramesUntilAt(*platform, {0, 0}), 90, 2);
}

}  // namespace
