/*
 * Checks laser beams and the two components that turn them. The first tests read a beam's end from
 * its line and end marker, with nothing in range, with boxes in the way and with a ball in the
 * way. The gun and ring tests then let frames pass and compare the laser's direction with the
 * angle it should have reached. An angle of 0 aims up and positive angles turn to the left, so 90
 * degrees gives (-1, 0).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "level_elements/light/LaserGun.h"
#include "level_elements/light/RotateLaser.h"
#include "level_elements/light/LightFixture.h"

namespace {

using namespace light_test;

constexpr Vec2 kLaserAt{-5.0f, 5.0f};

TEST_F(LightFixture, ALaserWithNothingInRangeIsDrawnToItsFullRangeAtDepth100) {
  Laser& laser = MakeLaser(kLaserAt, 0.0f);
  laser.SetRange(4.0f);
  laser.textureScrollSpeed = 3.0f;
  Frames(2);

  const Vec3 tip{-5.0f, 9.0f, 100.0f};
  ASSERT_EQ(laser.laserLine->positionCount(), 2);
  ExpectPoint(laser.laserLine->GetPosition(0), {-5.0f, 5.0f, 0.0f});
  ExpectPoint(laser.laserLine->GetPosition(1), tip);
  ExpectPoint(laser.end->position(), tip);
  // The length includes the depth of the end point: the beam is 4 long in the plane and 100 deep,
  // so about 100.08, which gives a texture scale near 10008 instead of 400.
  const float length = Vec3::Distance(laser.laserLine->GetPosition(0), tip);
  EXPECT_NEAR(laser.laserLine->textureScale.x, length / 0.01f, 0.5f) << "one repeat per textureLengthScale";
  EXPECT_NEAR(laser.laserLine->textureOffset.x, -2.0f * balls_test::kFrame * 3.0f, 1e-5f) << "runs along the beam";
}

TEST_F(LightFixture, ALaserStopsAtTheFirstColliderOnItsLayers) {
  Box("Near", {3.0f, 5.0f}, {1.0f, 4.0f}, 0);
  Box("Far", {8.0f, 5.0f}, {1.0f, 4.0f}, 0);
  // This box stands between the laser and Near but on layer 5, outside the mask, so the beam
  // passes it and ends at Near's left face, 3 - 0.5 = 2.5.
  Box("Ignored", {0.0f, 5.0f}, {1.0f, 4.0f}, 5);
  Laser& laser = MakeLaser(kLaserAt, kAimRight);
  laser.layerMask = engine::PhysicsLayers::MaskOf(0);
  Frames(1);

  ExpectPoint(laser.laserLine->GetPosition(1), {2.5f, 5.0f, 100.0f});
  ExpectPoint(laser.end->position(), {2.5f, 5.0f, 100.0f});
}

TEST_F(LightFixture, ABallInTheBeamIsHitOnTheFirstFrameAndEndsTheBeam) {
  Box("Wall", {8.0f, 5.0f}, {1.0f, 4.0f}, 0);
  CheckPoint& checkPoint = MakeCheckPoint({-20.0f, -1.0f}, 1);
  Ball red = MakeBall("Red", {0.0f, 20.0f});
  red.movement->SetEnabled(false);
  Laser& laser = MakeLaser(kLaserAt, kAimRight, &checkPoint);
  Frames(1);
  ASSERT_FALSE(red.health->IsDie());

  PutBall(red, {0.0f, 5.0f});
  EXPECT_TRUE(red.health->IsDie());
  // The beam ends on the ball's near edge, half a unit before its centre, and not on the wall's
  // face at 7.5.
  ExpectPoint(laser.laserLine->GetPosition(1), {-0.5f, 5.0f, 100.0f}, 1e-2f);

  red.controller->Revive({});
  Frames(1);
  EXPECT_NEAR(Vec2::Distance(red.position(), checkPoint.transform().position().xy()), 0.0f, 0.01f)
      << "the laser names the revive point";
}

// A gun sweeping from straight up (0) to the left (90): its beam is the gun's right axis.
struct LaserGunFixture : LightFixture {
  LaserGun& MakeGun(bool autoMoving) {
    // MakeLaser begins and ends a construction of its own inside this one, so the pairs must be
    // able to nest.
    scene().BeginConstruction();
    Laser& laser = MakeLaser(kLaserAt, 0.0f);
    LaserGun& gun = laser.gameObject().AddComponent<LaserGun>();
    gun.laser = &laser;
    gun.gun = &laser.transform();
    gun.autoMoving = autoMoving;
    gun.startAngle = 0.0f;
    gun.endAngle = 90.0f;
    gun.rotateTime = 1.0f;
    gun.delayTime = 0.5f;
    gun.maxRange = 7.0f;
    scene().EndConstruction();
    return gun;
  }
  static void ExpectDirection(const LaserGun& gun, Vec2 expected) {
    EXPECT_NEAR(gun.laser->direction().x, expected.x, 0.03f);
    EXPECT_NEAR(gun.laser->direction().y, expected.y, 0.03f);
  }
};

TEST_F(LaserGunFixture, AGunAimsAtItsStartAngleAndSweepsToTheEndAndBackAfterEachPause) {
  LaserGun& gun = MakeGun(true);
  Frames(1);
  EXPECT_EQ(gun.laser->range(), 7.0f);
  ExpectDirection(gun, {0.0f, 1.0f});
  // One frame has run, so this reaches frame 30, the end of the 0.5 s pause. The 1 s sweep then
  // ends at frame 90, the second pause at 120, and the way back is half done at 150 and complete
  // at 180.
  Frames(29);
  ExpectDirection(gun, {0.0f, 1.0f});  // still in the pause
  Frames(60);
  ExpectDirection(gun, {-1.0f, 0.0f});  // at the end angle
  Frames(30);
  ExpectDirection(gun, {-1.0f, 0.0f});  // pausing again
  Frames(30);
  ExpectDirection(gun, {-std::sqrt(0.5f), std::sqrt(0.5f)});  // half way back
  Frames(30);
  ExpectDirection(gun, {0.0f, 1.0f});
}

TEST_F(LaserGunFixture, AGunThatDoesNotMoveByItselfStaysAtItsStartAngle) {
  LaserGun& gun = MakeGun(false);
  // Long enough for a moving gun to sweep out and back once, pauses included.
  Frames(180);
  ExpectDirection(gun, {0.0f, 1.0f});
  EXPECT_EQ(gun.laser->range(), 7.0f);
}

struct RotateCase {
  bool clockWise;
  Vec2 afterQuarterTime;  // the first laser's beam a quarter turn later
};

class RotateLasers : public LightFixture, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateLasers, ARingTurnsForEverWithEachBeamAlongItsStartPoint) {
  scene().BeginConstruction();
  engine::GameObject& ring = Placed("Ring", {0.0f, 20.0f});
  Laser& first = MakeLaser({0.0f, 20.0f}, 0.0f);
  Laser& second = MakeLaser({0.0f, 20.0f}, 180.0f);
  first.transform().SetParent(&ring.transform());
  second.transform().SetParent(&ring.transform());
  RotateLaser& rotate = ring.AddComponent<RotateLaser>();
  rotate.container = &ring.transform();
  rotate.clockWise = GetParam().clockWise;
  // The speed is the seconds a full turn takes: at 4, one turn is 240 frames and 60 frames make a
  // quarter.
  rotate.speed = 4.0f;
  rotate.lasers = {&first, &second};
  scene().EndConstruction();
  Frames(1);
  // The test sets no range on either laser; 5 is what both hold once the ring has run its first
  // frame.
  EXPECT_EQ(first.range(), 5.0f);
  EXPECT_EQ(second.range(), 5.0f);

  Frames(60);
  const Vec2 expected = GetParam().afterQuarterTime;
  EXPECT_NEAR(first.direction().x, expected.x, 0.05f);
  EXPECT_NEAR(first.direction().y, expected.y, 0.05f);
  // The second laser starts half a turn from the first, so it points the opposite way throughout.
  EXPECT_NEAR(second.direction().x, -expected.x, 0.05f);
  Frames(240 * 2);  // two more turns: still turning, back where it was
  EXPECT_NEAR(first.direction().x, expected.x, 0.05f);
  EXPECT_NEAR(first.direction().y, expected.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Ways, RotateLasers,
                         ::testing::Values(RotateCase{false, {-1.0f, 0.0f}}, RotateCase{true, {1.0f, 0.0f}}),
                         [](const auto& info) { return info.param.clockWise ? "ClockWise" : "CounterClockWise"; });

}  // namespace
