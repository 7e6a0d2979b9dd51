/*
 * Asks the physics world what a ray, a swept box or a point meets, and checks the collider found
 * and where it was hit. Each test builds a small scene through the fixture and then queries
 * physics(). Freshly made static shapes can be queried at once, while tests with a falling or
 * relocated body step the world first. Distances run to the surface, not the centre, which is how
 * the expected numbers follow from the positions and sizes.
 */
#include <cmath>

#include "PhysicsTestScene.h"

namespace physics_test {
namespace {

constexpr int kGroundMask = PhysicsLayers::MaskOf(PhysicsLayers::kGround);

// Three walls along +x on different layers: a ray from the origin meets them in order.
struct RayCase {
  const char* name;
  int mask;
  const char* hit;  // nullptr: nothing
  // From the origin to the wall's near face: its centre less half its width, so 4 - 0.5 = 3.5 for
  // "middle". Unused when hit is null.
  float distance;
};

class RayMasks : public PhysicsScene, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayMasks, HitsTheClosestColliderOnTheMask) {
  Box("near", {2.0f, 0.0f}, {1.0f, 4.0f}, false, PhysicsLayers::kDefault);
  Box("middle", {4.0f, 0.0f}, {1.0f, 4.0f}, false, PhysicsLayers::kGround);
  Box("far", {6.0f, 0.0f}, {1.0f, 4.0f}, false, PhysicsLayers::NameToLayer("Water"));
  const RayCase& c = GetParam();
  // Starts at x = 0, so the hit's x equals its distance, and at y = 0.5, so the point is seen to
  // lie on the ray and not at the wall's centre.
  const RaycastHit2D hit = physics().Raycast({0.0f, 0.5f}, {1.0f, 0.0f}, 100.0f, c.mask);
  if (!c.hit) {
    EXPECT_FALSE(hit);
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name, c.hit);
  EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  EXPECT_NEAR(hit.point.x, c.distance, 1e-4f);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  // The share of the ray's full length: 1.5 of 100 is 0.015.
  EXPECT_NEAR(hit.fraction, c.distance / 100.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Masks, RayMasks,
                         ::testing::Values(RayCase{"All", PhysicsLayers::kAllMask, "near", 1.5f},
                                           RayCase{"GroundOnly", kGroundMask, "middle", 3.5f},
                                           RayCase{"WaterOrGround", PhysicsLayers::GetMask({"Water", "Ground"}),
                                                   "middle", 3.5f},
                                           RayCase{"WaterOnly", PhysicsLayers::GetMask({"Water"}), "far", 5.5f},
                                           RayCase{"NoneOfThem", PhysicsLayers::GetMask({"Hazard"}), nullptr, 0.0f},
                                           RayCase{"EmptyMask", 0, nullptr, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

using Casts = PhysicsScene;

TEST_F(Casts, RayStartingInsideAColliderHitsItAtDistanceZero) {
  Box("wall", {0.0f, 0.0f}, {2.0f, 2.0f});
  const RaycastHit2D hit = physics().Raycast({0.5f, 0.0f}, {1.0f, 0.0f}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name, "wall");
  // With no surface crossed, the result is fixed by convention: distance 0, the origin as the
  // point, and a normal facing back along the ray.
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_EQ(hit.point, (Vec2{0.5f, 0.0f}));
  EXPECT_EQ(hit.normal, (Vec2{-1.0f, 0.0f}));
}

// Shapes ahead made before and after the one around the origin, so the search
// meets some of them first: the one around the origin still wins, and a mask
// that skips it gives the closest ahead.
TEST_F(Casts, AColliderAroundTheOriginWinsOverEveryHitAhead) {
  Box("near", {1.5f, 0.0f}, {0.5f, 0.5f});
  // Reaches from -6 to 6 and so holds the origin and the other boxes. Its layer sets it apart from
  // them for the second ray.
  Box("room", {0.0f, 0.0f}, {12.0f, 12.0f}, false, PhysicsLayers::kGround);
  Box("far", {3.0f, 0.0f}, {0.5f, 0.5f});
  Box("nearest", {0.75f, 0.0f}, {0.5f, 0.5f});
  const RaycastHit2D inside = physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.gameObject()->name, "room");
  EXPECT_EQ(inside.distance, 0.0f);
  const RaycastHit2D ahead =
      physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, PhysicsLayers::MaskOf(PhysicsLayers::kDefault));
  ASSERT_TRUE(ahead);
  EXPECT_EQ(ahead.gameObject()->name, "nearest");
  // The face of "nearest" is at 0.75 - 0.25 = 0.5, ahead of 1.25 for "near" and 2.75 for "far".
  EXPECT_NEAR(ahead.distance, 0.5f, 1e-4f);
}

TEST_F(Casts, RayStopsAtItsDistanceAndIgnoresAZeroDirection) {
  Box("wall", {5.0f, 0.0f}, {1.0f, 1.0f});
  // The wall's face is at 4.5: a reach of 4.4 falls short of it and 4.6 gets there.
  EXPECT_FALSE(physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 4.4f));
  EXPECT_TRUE(physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 4.6f));
  EXPECT_FALSE(physics().Raycast({0.0f, 0.0f}, {0.0f, 0.0f}, 10.0f));
  // The direction's length must not scale the result: 4.5 units, not 1.5 lengths of the vector.
  const RaycastHit2D unnormalised = physics().Raycast({0.0f, 0.0f}, {3.0f, 0.0f}, 10.0f);
  EXPECT_NEAR(unnormalised.distance, 4.5f, 1e-4f);
}

TEST_F(Casts, TriggersAreSeenUnlessTheWorldSaysOtherwise) {
  Box("zone", {2.0f, 0.0f}, {1.0f, 1.0f}, true);
  Box("wall", {4.0f, 0.0f}, {1.0f, 1.0f});
  EXPECT_EQ(physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).gameObject()->name, "zone");
  // A setting of the world, not of one query: it holds for the ray and for OverlapPoint below.
  physics().SetQueriesHitTriggers(false);
  EXPECT_EQ(physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).gameObject()->name, "wall");
  EXPECT_EQ(physics().OverlapPoint({2.0f, 0.0f}), nullptr);
  EXPECT_EQ(physics().OverlapPoint({4.0f, 0.0f})->gameObject().name, "wall");
}

TEST_F(Casts, RaysMeetCirclesPolygonsAndEdgesAtTheirSurface) {
  Ball("circle", {0.0f, 5.0f}, 1.0f, RigidbodyType2D::Static);
  GameObject& edge = scene().CreateGameObject("edge");
  edge.transform().SetPosition(Vec3(0.0f, -3.0f));
  edge.AddComponent<EdgeCollider2D>().SetPoints({{-1.0f, 0.0f}, {1.0f, 0.0f}});
  // The circle's centre is at 5 and its radius is 1, so its underside is at 4.
  EXPECT_NEAR(physics().Raycast({0.0f, 0.0f}, {0.0f, 1.0f}).distance, 4.0f, 1e-4f);
  const RaycastHit2D down = physics().Raycast({0.0f, 0.0f}, {0.0f, -1.0f});
  EXPECT_EQ(down.gameObject()->name, "edge");
  EXPECT_NEAR(down.distance, 3.0f, 1e-4f);
}

// The ball's ground test: a box the ball's width minus 0.1, its height, cast 0.1 down.
struct GroundTest {
  const char* name;
  Vec2 ball;           // the ball's centre, radius 0.5; the ground's top is y = 0
  // At 0 the box is as wide as the ball, and a wall that the ball leans on counts as ground.
  float widthShrink;   // how much narrower than the ball the box is
  int mask;
  bool hits;
  // Read only when hits is true.
  float distance;
};

class GroundTests : public PhysicsScene, public ::testing::WithParamInterface<GroundTest> {};

TEST_P(GroundTests, BoxCastFromTheBallsBounds) {
  const GroundTest& c = GetParam();
  Ground(0.0f);
  Box("wall", {-1.0f, 3.0f}, {1.0f, 4.0f}, false, PhysicsLayers::kGround);  // right face at x = -0.5
  // Static, so the ball stays exactly where the case puts it.
  GameObject& ball = Ball("ball", c.ball, 0.5f, RigidbodyType2D::Static);
  const Bounds2D b = ball.GetComponent<Collider2D>()->bounds();
  ASSERT_NEAR(b.size.x, 1.0f, 1e-5f);
  const RaycastHit2D hit =
      physics().BoxCast(b.center, {b.size.x - c.widthShrink, b.size.y}, 0.0f, {0.0f, -1.0f}, 0.1f, c.mask);
  ASSERT_EQ(static_cast<bool>(hit), c.hits);
  if (!c.hits) return;
  EXPECT_NEAR(hit.distance, c.distance, 0.003f);
  // The centroid is the box's centre at the moment of contact: 0.55 - 0.05 = 0.5.
  EXPECT_NEAR(hit.centroid.y, c.ball.y - c.distance, 0.003f);
}

// In the last two cases the ball at x = 0 touches the wall's face at -0.5, high above the ground.
// A box 0.1 narrower reaches only to -0.45 and passes by; the full-width one touches the wall and
// hits at distance 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroundTests,
    ::testing::Values(GroundTest{"TouchingTheGround", {3.0f, 0.5f}, 0.1f, kGroundMask, true, 0.0f},
                      GroundTest{"SinkingIntoTheGround", {3.0f, 0.45f}, 0.1f, kGroundMask, true, 0.0f},
                      GroundTest{"JustAboveTheGround", {3.0f, 0.55f}, 0.1f, kGroundMask, true, 0.05f},
                      GroundTest{"OutOfReach", {3.0f, 0.7f}, 0.1f, kGroundMask, false, 0.0f},
                      GroundTest{"GroundNotOnTheMask", {3.0f, 0.5f}, 0.1f, PhysicsLayers::GetMask({"Platform"}),
                                 false, 0.0f},
                      GroundTest{"NarrowBoxBesideAWall", {0.0f, 3.0f}, 0.1f, kGroundMask, false, 0.0f},
                      GroundTest{"FullWidthBoxBesideAWall", {0.0f, 3.0f}, 0.0f, kGroundMask, true, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Casts, ARestingBallIsGroundedAndAFallingOneIsNot) {
  Ground(0.0f);
  GameObject& ball = Ball("ball", {0.0f, 3.0f});
  // Reads the bounds anew at each call, since the ball moves between them.
  auto grounded = [&] {
    const Bounds2D b = ball.GetComponent<Collider2D>()->bounds();
    return physics().BoxCast(b.center, {b.size.x - 0.1f, b.size.y}, 0.0f, {0.0f, -1.0f}, 0.1f, kGroundMask);
  };
  Steps(10);
  EXPECT_FALSE(grounded());
  // Long enough to land from a height of 3 and come to rest.
  Steps(120);
  const RaycastHit2D hit = grounded();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_EQ(hit.gameObject()->name, "ground");
}

// A crate on the ground layer tests for ground under itself: its own collider
// is on the mask and holds the cast's start.
TEST_F(Casts, ABoxCastCanIgnoreItsCastersBody) {
  Ground(0.0f);
  GameObject& crate = Box("crate", {0.0f, 3.0f}, {1.0f, 1.0f}, false, PhysicsLayers::kGround);
  // Kinematic, so gravity does not pull it down and it stays in the air until the test moves it.
  crate.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  const Collider2D* own = crate.GetComponent<Collider2D>();
  auto groundBelow = [&](const Collider2D* ignore) {
    const Bounds2D b = own->bounds();
    return physics().BoxCast(b.center, {b.size.x - 0.1f, b.size.y}, 0.0f, {0.0f, -1.0f}, 0.1f, kGroundMask, ignore);
  };
  Steps(1);
  EXPECT_EQ(groundBelow(nullptr).collider.get(), own) << "in the air, it finds itself";
  EXPECT_FALSE(groundBelow(own));
  // Puts the crate's underside at 0.55 - 0.5 = 0.05 above the ground, within the cast's reach. The
  // Step after it carries the new position to the physics body.
  crate.transform().SetPosition(Vec2{0.0f, 0.55f});
  Steps(1);
  const RaycastHit2D hit = groundBelow(own);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name, "ground");
  EXPECT_NEAR(hit.distance, 0.05f, 0.003f);
}

TEST_F(Casts, BoxCastFindsTheFirstOfSeveralAndTurnsWithItsAngle) {
  Box("near", {3.0f, 0.0f}, {1.0f, 1.0f});
  Ball("far", {6.0f, 0.0f}, 0.5f, RigidbodyType2D::Static);
  const RaycastHit2D hit = physics().BoxCast({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name, "near");
  // The box's leading side starts at 0.5 and the face of "near" is at 2.5.
  EXPECT_NEAR(hit.distance, 2.0f, 0.003f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  // Turned 45 degrees, its corner leads: it reaches the box sooner.
  const RaycastHit2D turned = physics().BoxCast({0.0f, 0.0f}, {1.0f, 1.0f}, 45.0f, {1.0f, 0.0f}, 10.0f);
  // Half the diagonal of a unit square is sqrt(0.5), about 0.707, so the corner has 1.793 to go
  // instead of 2.
  EXPECT_NEAR(turned.distance, 2.5f - std::sqrt(0.5f), 0.003f);
}

}  // namespace
}  // namespace physics_test
