/*
 * Checks how bodies respond to gravity, mass, forces and changes of type, and how colliders join,
 * leave or stay out of the world. Each test builds its scene with the shared fixture, steps it a
 * fixed number of frames and compares the result with a value worked out by hand. Those values
 * rest on a step of 1/60 second, so 60 steps make one second. Tests of forces and velocities turn
 * gravity off first so that nothing else adds speed.
 */
#include <cmath>

#include "PhysicsTestScene.h"

namespace physics_test {
namespace {

using Bodies = PhysicsScene;

// One second in the default gravity from rest.
struct Fall {
  const char* name;
  RigidbodyType2D type;
  float gravityScale;
  float linearDrag;
  // Inclusive bounds on the distance fallen; 0 and 0 together demand that the body has not moved
  // at all vertically.
  float minDrop, maxDrop;
};

class Falling : public PhysicsScene, public ::testing::WithParamInterface<Fall> {};

// The exact fall in one second is 0.5 * 9.81 = 4.905. Adding up 60 steps with velocity advanced
// before position gives 9.81 * 1830 / 3600 = 4.987, so the range 4.9 to 5.0 admits both.
TEST_P(Falling, GravityMovesOnlyDynamicBodiesByTheirScale) {
  const Fall& c = GetParam();
  GameObject& ball = Ball("ball", {0.0f, 0.0f}, 0.5f, c.type);
  Body(ball).SetGravityScale(c.gravityScale);
  Body(ball).SetLinearDrag(c.linearDrag);
  Steps(60);
  const float drop = -Pos(ball).y;
  EXPECT_GE(drop, c.minDrop);
  EXPECT_LE(drop, c.maxDrop);
}

// The kinematic and static rows keep a gravity scale of 1, so only the body type can hold them
// still. With drag 5 the speed levels off near 9.81 / 5 = 1.96, which keeps the drop under 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Falling,
    ::testing::Values(Fall{"Dynamic", RigidbodyType2D::Dynamic, 1.0f, 0.0f, 4.9f, 5.0f},
                      Fall{"HalfGravity", RigidbodyType2D::Dynamic, 0.5f, 0.0f, 2.45f, 2.5f},
                      Fall{"NoGravity", RigidbodyType2D::Dynamic, 0.0f, 0.0f, 0.0f, 0.0f},
                      Fall{"Dragged", RigidbodyType2D::Dynamic, 1.0f, 5.0f, 0.5f, 2.0f},
                      Fall{"Kinematic", RigidbodyType2D::Kinematic, 1.0f, 0.0f, 0.0f, 0.0f},
                      Fall{"Static", RigidbodyType2D::Static, 1.0f, 0.0f, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, MassIsTheBodysOwnWhateverTheColliderSize) {
  physics().SetGravity({});
  for (float radius : {0.25f, 2.0f}) {
    // The centres land at x = 2.5 and x = 20, too far apart for the two balls to touch.
    GameObject& ball = Ball("ball", {radius * 10.0f, 0.0f}, radius);
    Body(ball).SetMass(2.0f);
    Body(ball).AddForce({4.0f, 0.0f}, ForceMode2D::Impulse);
    // The impulse changes the velocity at once, without a step: 4 / 2 = 2. The circle areas differ
    // 64-fold, so a mass taken from the area would show.
    EXPECT_NEAR(Body(ball).velocity().x, 2.0f, 1e-5f) << "radius " << radius;
  }
}

TEST_F(Bodies, AForceActsOverOneStep) {
  physics().SetGravity({});
  GameObject& ball = Ball("ball", {0.0f, 0.0f});
  // With no mode given this is a continuous force: 60 over 1/60 second adds 1 to the velocity of a
  // body of mass 1.
  Body(ball).AddForce({60.0f, 0.0f});
  engine.Step();
  EXPECT_NEAR(Body(ball).velocity().x, 1.0f, 1e-4f);
  engine.Step();
  EXPECT_NEAR(Body(ball).velocity().x, 1.0f, 1e-4f) << "forces are cleared after the step";
}

TEST_F(Bodies, FixedRotationIgnoresTorque) {
  physics().SetGravity({});
  GameObject& free = Ball("free", {0.0f, 0.0f});
  GameObject& fixed = Ball("fixed", {5.0f, 0.0f});
  Body(fixed).SetFixedRotation(true);
  for (GameObject* go : {&free, &fixed}) Body(*go).AddTorque(1.0f, ForceMode2D::Impulse);
  engine.Step();
  EXPECT_GT(Body(free).angularVelocity(), 1.0f);
  EXPECT_EQ(Body(fixed).angularVelocity(), 0.0f);
  // One step turns the body by its angular velocity times 1/60 second, and the transform must
  // already show it.
  EXPECT_NEAR(free.transform().rotation(), Body(free).angularVelocity() / 60.0f, 1e-3f);
}

TEST_F(Bodies, VelocitySetBeforeTheBodyExistsIsKept) {
  physics().SetGravity({});
  GameObject& go = scene().CreateGameObject("late");
  // Deactivated before the components are added, so the body has no place in the world yet and
  // must hold the velocity itself.
  go.SetActive(false);
  auto& body = go.AddComponent<Rigidbody2D>();
  go.AddComponent<CircleCollider2D>();
  body.SetVelocity({3.0f, 0.0f});
  EXPECT_FALSE(body.inWorld());
  go.SetActive(true);
  engine.Step();
  // One step at speed 3 covers 3 / 60 = 0.05.
  EXPECT_NEAR(Pos(go).x, 0.05f, 1e-5f);
}

TEST_F(Bodies, CollidersFollowTheirBodyInAndOut) {
  Ground(-5.0f);
  // Collider first, body second: the body takes the collider over from its static body.
  GameObject& crate = Box("crate", {0.0f, 0.0f}, {1.0f, 1.0f});
  auto& body = crate.AddComponent<Rigidbody2D>();
  Steps(10);
  EXPECT_LT(Pos(crate).y, -0.1f) << "falls as one body";
  body.SetEnabled(false);
  // Read after the body is disabled, so the exact comparison below covers just the frames without
  // it.
  const float y = Pos(crate).y;
  Steps(10);
  EXPECT_EQ(Pos(crate).y, y) << "without its body the collider is static";
  EXPECT_EQ(crate.GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
  EXPECT_TRUE(crate.GetComponent<Collider2D>()->inWorld());
  body.SetEnabled(true);
  Steps(10);
  EXPECT_LT(Pos(crate).y, y);
  EXPECT_EQ(crate.GetComponent<Collider2D>()->attachedRigidbody(), &body);
}

TEST_F(Bodies, SwitchingToKinematicStopsTheFallAndEndsContactsWithStaticColliders) {
  ContactLog& log = Log(Ground());
  GameObject& ball = Ball("ball", {0.0f, 0.5f});
  Steps(5);
  Body(ball).SetBodyType(RigidbodyType2D::Kinematic);
  // A kinematic body still moves by its own velocity, so any speed left from before the switch has
  // to be cleared.
  Body(ball).SetVelocity({});
  Steps(30);
  EXPECT_NEAR(Pos(ball).y, 0.5f, 0.01f);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"CollisionEnter:ball", "CollisionExit:ball"}))
      << "a kinematic body meets only dynamic ones";
}

TEST_F(Bodies, ConcavePolygonsAndEdgesAreSolid) {
  // A U-shaped cup: a ball dropped into it rests on its floor between the walls.
  GameObject& cup = scene().CreateGameObject("cup");
  // The outline is a 4 x 3 block with a 3 x 2.5 hollow cut from the top, so its area is 12 - 7.5 =
  // 4.5. The floor is at y = 0.5 and a ball of radius 0.5 rests with its centre at 1.0; a convex
  // hull would hold it up at the rim instead.
  cup.AddComponent<PolygonCollider2D>().SetPoints(
      {{-2.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 3.0f}, {1.5f, 3.0f}, {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, 3.0f}, {-2.0f, 3.0f}});
  GameObject& ball = Ball("ball", {0.0f, 2.0f});
  Steps(120);
  EXPECT_NEAR(Pos(ball).y, 1.0f, 0.02f);
  EXPECT_NEAR(cup.GetComponent<Collider2D>()->area(), 4.0f * 3.0f - 3.0f * 2.5f, 1e-4f);

  GameObject& line = scene().CreateGameObject("line");
  line.transform().SetPosition(Vec3(10.0f, 0.0f));
  line.AddComponent<EdgeCollider2D>().SetPoints({{-2.0f, 0.0f}, {0.0f, -0.5f}, {2.0f, 0.0f}});
  GameObject& marble = Ball("marble", {10.0f, 3.0f}, 0.25f);
  Steps(240);
  EXPECT_NEAR(Pos(marble).x, 10.0f, 0.05f) << "rolls to the bottom of the V";
  // The lowest point of the V is at y = -0.5, so a centre below that would mean the marble fell
  // through the edge.
  EXPECT_GT(Pos(marble).y, -0.5f);
}

TEST_F(Bodies, DegenerateShapesStayOutOfTheWorld) {
  GameObject& go = scene().CreateGameObject("flat");
  auto& polygon = go.AddComponent<PolygonCollider2D>();
  // Three points on one line enclose no area.
  polygon.SetPoints({{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}});
  EXPECT_FALSE(polygon.inWorld());
  // A proper triangle, but its area is only 0.001 * 0.001 / 2 = 0.0000005, which is too small to
  // become a shape.
  polygon.SetPoints({{0.0f, 0.0f}, {0.001f, 0.0f}, {0.0f, 0.001f}});
  EXPECT_FALSE(polygon.inWorld());
  auto& circle = scene().CreateGameObject("dot").AddComponent<CircleCollider2D>();
  circle.SetRadius(0.0f);
  EXPECT_FALSE(circle.inWorld());
  EXPECT_EQ(circle.bounds().size, Vec2{});
  // Being left out is not final: a usable radius brings the same collider into the world.
  circle.SetRadius(1.0f);
  EXPECT_TRUE(circle.inWorld());
}

}  // namespace
}  // namespace physics_test
