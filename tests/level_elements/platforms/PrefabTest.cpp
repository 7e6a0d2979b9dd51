/*
 * Checks platforms built from the real prefabs, where the other platform tests build theirs in
 * code. Place puts a prefab into the level from JSON and Find reaches its parts by path; the tests
 * then run frames and compare the parts' positions with the drawn lines.
 */
#include <gtest/gtest.h>

#include "level_elements/platforms/PrefabLevel.h"
#include "level_elements/platforms/StandUpMovePlatform.h"
#include "platform/render/LineRenderer.h"

namespace {

using namespace platforms_test;
using elements_test::Ball;
using elements_test::Vec2;
using elements_test::Vec3;

TEST_F(PrefabLevel, AStandUpPlatformFromItsPrefabCarriesABallAlongTheWaypointsTheLevelSet) {
  Place(R"([{"prefab": "StandUpPlatform", "name": "lift", "position": [0, 0],
             "set": {"Points/P1:GameObject": {"position": [0, 3]}}}])");
  engine::Transform& surface = Find("lift/Platform");
  auto* line = Find("lift/Track").gameObject().GetComponent<engine::LineRenderer>();
  ASSERT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), (Vec3{0, 3, 0}));

  Ball red = MakeBall("Red", {0.0f, 1.1f});
  Frames(20);
  // Being a child of the surface is what counts as standing on it.
  ASSERT_EQ(red.object().transform().parent(), &surface);
  // A lift is where a rider bounced off when the surface was driven as a kinematic body.
  bool leftIt = false;
  ASSERT_GT(StepUntil(
                [&] {
                  // Once set, this stays set, so a short hop is caught even if the ball lands
                  // again before the top.
                  leftIt = leftIt || red.object().transform().parent() != &surface;
                  return surface.position().y >= 3.0f;
                },
                200),
            0)
      << "3 units at 2 per second";
  EXPECT_FALSE(leftIt) << "rode all the way without bouncing off";
  EXPECT_NEAR(red.position().y, 3.75f, 0.05f);
}

TEST_F(PrefabLevel, TheSpinWheelsPlatformsSitAtItsRangeOnChainsThatFollowThemRound) {
  Place(R"([{"prefab": "SpinWheel", "name": "wheel", "position": [0, 6]}])");
  engine::Transform& right = Find("wheel/Right");
  Frames(60);
  EXPECT_NEAR((right.position() - Vec3{0, 6, 0}).Length(), 2.5f, 1e-3f);
  // The platform starts level with the hub at height 6, so a greater height can only come from
  // turning.
  EXPECT_GT(right.position().y, 6.1f) << "turning";
  EXPECT_NEAR(right.rotation(), 0.0f, 1.0f) << "upright";
  auto* chain = Find("wheel/Spoke Right").gameObject().GetComponent<engine::LineRenderer>();
  EXPECT_EQ(chain->GetPosition(0), (Vec3{0, 6, 0}));
  // The exact match needs the chain to be redrawn after the wheel has moved in the same frame.
  EXPECT_EQ(chain->GetPosition(1), right.position());
}

}  // namespace
