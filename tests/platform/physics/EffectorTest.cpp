/*
 * Checks how two effectors push bodies that overlap their trigger box: buoyancy lifts by submerged
 * area, and the area effector applies a force in a set direction. The tests pair an effector with
 * a trigger collider and read the resulting position, velocity or force direction. Gravity is
 * turned off where the area push alone should show.
 */
#include "PhysicsTestScene.h"
#include "platform/physics/AreaEffector2D.h"
#include "platform/physics/BuoyancyEffector2D.h"

namespace physics_test {
namespace {

using Effectors = PhysicsScene;

// Water 20 wide, its surface at y = 0; a 1 x 1 box body of the given mass starts below it.
struct Floating {
  const char* name;
  float mass;
  bool floats;
};

class Buoyancy : public PhysicsScene, public ::testing::WithParamInterface<Floating> {};

TEST_P(Buoyancy, LiftsBodiesLighterThanTheWaterAndLetsHeavierOnesSink) {
  GameObject& water = Box("water", {0.0f, -5.0f}, {20.0f, 10.0f}, true);
  auto& effector = water.AddComponent<BuoyancyEffector2D>();
  // Measured from the object's centre: -5 + 5 puts the surface at y = 0.
  effector.SetSurfaceLevel(5.0f);
  effector.SetDensity(2.0f);
  // Drag damps the bobbing so that the light crate settles within the 600 steps.
  effector.SetLinearDrag(4.0f);
  ASSERT_FLOAT_EQ(effector.surfaceY(), 0.0f);
  GameObject& crate = Box("crate", {0.0f, -3.0f}, {1.0f, 1.0f});
  // The crate's area is 1, so fully under water it displaces a mass of 2: enough to carry 1, too
  // little for 4.
  crate.AddComponent<Rigidbody2D>().SetMass(GetParam().mass);
  Steps(600);
  if (GetParam().floats) {
    // Half under water: density 2 carries mass 1 on half its square unit.
    EXPECT_NEAR(Pos(crate).y, 0.0f, 0.05f);
  } else {
    EXPECT_LT(Pos(crate).y, -6.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Masses, Buoyancy,
                         ::testing::Values(Floating{"Light", 1.0f, true}, Floating{"Heavy", 4.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Effectors, BuoyancyOfABallFollowsItsSubmergedArea) {
  GameObject& water = Box("water", {0.0f, -5.0f}, {20.0f, 10.0f}, true);
  auto& effector = water.AddComponent<BuoyancyEffector2D>();
  effector.SetSurfaceLevel(5.0f);  // density 2
  effector.SetLinearDrag(4.0f);
  GameObject& ball = Ball("ball", {0.0f, -3.0f}, 0.5f);
  // Half the area is pi * 0.125, and times density 2 that gives pi * 0.25, so half the ball has to
  // be under water.
  Body(ball).SetMass(3.14159265f * 0.25f);  // the weight of half its area of water
  Steps(600);
  EXPECT_NEAR(Pos(ball).y, 0.0f, 0.05f) << "floats with its centre on the surface";
}

TEST_F(Effectors, AreaForcePushesBodiesInsideOnlyWhileItsColliderIsOn) {
  physics().SetGravity({});
  GameObject& fan = Box("fan", {0.0f, 0.0f}, {2.0f, 2.0f}, true);
  auto& air = fan.AddComponent<AreaEffector2D>();
  air.SetUseGlobalAngle(true);
  air.SetForceAngle(90.0f);
  air.SetForceMagnitude(6.0f);
  GameObject& inside = Ball("inside", {0.0f, 0.0f}, 0.25f);
  GameObject& outside = Ball("outside", {5.0f, 0.0f}, 0.25f);
  Steps(10);
  EXPECT_GT(Body(inside).velocity().y, 0.5f);
  EXPECT_NEAR(Body(inside).velocity().x, 0.0f, 1e-4f);
  EXPECT_EQ(Body(outside).velocity(), Vec2{});

  fan.GetComponent<Collider2D>()->SetEnabled(false);
  // With gravity off nothing else should change the speed, so a difference after this would be the
  // fan's push.
  const Vec2 coasting = Body(inside).velocity();
  Steps(5);
  EXPECT_NEAR(Body(inside).velocity().y, coasting.y, 1e-4f) << "no push while the fan's collider is off";
}

TEST_F(Effectors, AreaForceTurnsWithItsObjectUnlessTheAngleIsGlobal) {
  physics().SetGravity({});
  GameObject& fan = Box("fan", {0.0f, 0.0f}, {2.0f, 2.0f}, true);
  fan.transform().SetRotation(90.0f);
  auto& air = fan.AddComponent<AreaEffector2D>();
  // Local +x on an object turned by 90 degrees is world +y; read as a global angle, the same
  // setting is +x again.
  air.SetForceDirection({1.0f, 0.0f});
  EXPECT_NEAR(air.forceDirection().y, 1.0f, 1e-5f);
  air.SetUseGlobalAngle(true);
  EXPECT_NEAR(air.forceDirection().x, 1.0f, 1e-5f);
}

TEST_F(Effectors, TriggersAndKinematicBodiesAreNotPushed) {
  physics().SetGravity({});
  GameObject& fan = Box("fan", {0.0f, 0.0f}, {4.0f, 4.0f}, true);
  fan.AddComponent<AreaEffector2D>().SetForceMagnitude(20.0f);
  GameObject& sensor = Ball("sensor", {0.0f, 0.0f}, 0.5f);
  sensor.GetComponent<Collider2D>()->SetTrigger(true);
  // Both balls lie within the fan's box, which reaches 2 from its centre, so they stay still
  // because of their kind and not because they are out of range.
  GameObject& platform = Ball("platform", {1.0f, 0.0f}, 0.5f, RigidbodyType2D::Kinematic);
  Steps(10);
  EXPECT_EQ(Body(sensor).velocity(), Vec2{});
  EXPECT_EQ(Body(platform).velocity(), Vec2{});
}

}  // namespace
}  // namespace physics_test
