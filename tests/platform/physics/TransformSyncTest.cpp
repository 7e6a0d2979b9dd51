#include <algorithm>
#include <cmath>
#include <string>

#include "PhysicsTestScene.h"

namespace physics_test {
namespace {

using TransformSync = PhysicsScene;

TEST_F(TransformSync, ABodyParentedToAMovedTransformFollowsIt) {
  physics().SetGravity({});
  GameObject& carrier = scene().CreateGameObject("carrier");
  GameObject& ball = Ball("ball", {1.0f, 0.0f});
  ball.transform().SetParent(&carrier.transform());
  // This step settles the new parent link first, so what the next step picks up is the carrier's
  // move alone.
  engine.Step();
  carrier.transform().SetPosition(Vec3(3.0f, 2.0f));
  carrier.transform().SetRotation(90.0f);
  engine.Step();
  // The ball's local (1, 0) turned by 90 degrees is (0, 1); added to the carrier's (3, 2) this
  // gives (3, 3).
  EXPECT_NEAR(Body(ball).position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(Body(ball).position().y, 3.0f, 1e-4f);
  EXPECT_NEAR(Body(ball).rotation(), 90.0f, 1e-3f);
  EXPECT_NEAR(Pos(ball).x, 3.0f, 1e-4f) << "the transform stays where the parent put it";
  EXPECT_NEAR(Pos(ball).y, 3.0f, 1e-4f);
}

TEST_F(TransformSync, ABodyMovedByCodeKeepsItsVelocity) {
  physics().SetGravity({});
  GameObject& ball = Ball("ball", {0.0f, 0.0f});
  Body(ball).SetVelocity({6.0f, 0.0f});
  engine.Step();
  ball.transform().SetPosition(Vec3(10.0f, 5.0f));
  engine.Step();
  // The step starts from the new place and still adds its own motion: 10 + 6 / 60 = 10.1.
  EXPECT_NEAR(Pos(ball).x, 10.1f, 1e-4f);
  EXPECT_NEAR(Pos(ball).y, 5.0f, 1e-4f);
  EXPECT_EQ(Body(ball).velocity(), (Vec2{6.0f, 0.0f}));
}

TEST_F(TransformSync, DynamicBodiesWriteTheirWorldPoseUnderATurnedParent) {
  GameObject& holder = scene().CreateGameObject("holder");
  holder.transform().SetPosition(Vec3(10.0f, 0.0f, 3.0f));
  holder.transform().SetRotation(90.0f);
  holder.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  GameObject& ball = Ball("ball", {10.0f, 5.0f});
  // Reparenting keeps the world position, so the local one becomes (2.5, 0): the offset (0, 5)
  // turned back by 90 degrees and halved. Falling in world y now changes local x, and a world pose
  // written as a local one would land far off.
  ball.transform().SetParent(&holder.transform());
  const float z = ball.transform().position().z;
  Steps(30);  // half a second of free fall
  const Vec2 body = Body(ball).position();
  EXPECT_NEAR(body.x, 10.0f, 1e-4f);
  // Thirty steps fall about 1.2 units, from 5 to below 4.
  EXPECT_LT(body.y, 4.0f);
  const Vec3 world = ball.transform().position();
  EXPECT_NEAR(world.x, body.x, 1e-4f);
  EXPECT_NEAR(world.y, body.y, 1e-4f);
  EXPECT_FLOAT_EQ(world.z, z) << "depth is the transform's own";
}

// A kinematic platform moved by its transform (as a tween moves it) 0.05 per
// frame for a second: what stands on it goes along, once. A loose box rides by
// friction (it slips while the platform starts and catches up when it stops); a
// rider parented to the platform moves with it through the hierarchy.
struct Ride {
  const char* name;
  Vec2 step;      // platform move per frame
  bool parented;  // the rider is a child of the platform (a ball on a Platform)
  bool circle;    // a ball rather than a flat box
};

class Riding : public PhysicsScene, public ::testing::WithParamInterface<Ride> {};

TEST_P(Riding, KinematicPlatformCarriesWhatStandsOnIt) {
  const Ride& c = GetParam();
  const PhysicsMaterial2D grippy{1.0f, 0.0f};
  GameObject& platform = Box("platform", {0.0f, 0.0f}, {6.0f, 0.5f});
  platform.GetComponent<Collider2D>()->SetMaterial(grippy);
  platform.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  // Half the platform's height is 0.25; add the ball's radius of 0.5 or half the flat box's
  // height, 0.25.
  const float height = c.circle ? 0.75f : 0.5f;  // rider's centre above the platform's
  GameObject& rider = c.circle ? Ball("rider", {0.0f, height}) : Box("rider", {0.0f, height}, {1.0f, 0.5f});
  rider.GetComponent<Collider2D>()->SetMaterial(grippy);
  // Ball brings its own body, while Box is static until one is added.
  if (!c.circle) rider.AddComponent<Rigidbody2D>();
  if (c.parented) rider.transform().SetParent(&platform.transform());
  // The start position is taken after this, so the small motions of landing don't count as part of
  // the ride.
  Steps(30);  // settle
  const Vec2 start = Pos(rider);
  for (int i = 0; i < 60; ++i) {
    // The platform is moved before the step, so the same step brings its body along. Over 60
    // frames, 0.05 each adds up to 3 units.
    platform.transform().SetPosition(platform.transform().position() + Vec3(c.step));
    engine.Step();
  }
  Steps(60);  // the platform has stopped: a slipping rider settles, a launched one lands
  const Vec2 moved = Pos(rider) - start;
  const Vec2 expected = c.step * 60.0f;
  // A rider carried by both its parent and friction would travel about 6 units instead of 3. The
  // loose rider gets a wider margin for slipping.
  EXPECT_NEAR(moved.x, expected.x, c.parented ? 0.02f : 0.15f);
  EXPECT_NEAR(moved.y, expected.y, 0.02f);
  EXPECT_NEAR(Pos(rider).y - Pos(platform).y, height, 0.02f) << "still standing on it";
}

// Going up tests that the rider isn't launched, and going down that it isn't left behind in the
// air. The parented box adds friction over a flat face to the motion it gets from its parent.
INSTANTIATE_TEST_SUITE_P(
    Rides, Riding,
    ::testing::Values(Ride{"BoxSideways", {0.05f, 0.0f}, false, false},
                      Ride{"BoxUp", {0.0f, 0.05f}, false, false},
                      Ride{"BoxDown", {0.0f, -0.05f}, false, false},
                      Ride{"ParentedBallSideways", {0.05f, 0.0f}, true, true},
                      Ride{"ParentedBallUp", {0.0f, 0.05f}, true, true},
                      Ride{"ParentedBallDown", {0.0f, -0.05f}, true, true},
                      Ride{"ParentedBoxSideways", {0.05f, 0.0f}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A ball parented to a kinematic platform (as a Platform parents the ball on it)
// keeps its place on the surface every frame of the ride, not only at the end: a
// rising platform driven by velocity under a ball already carried up through the
// hierarchy used to lift it a second time and throw it off.
struct CarriedRide {
  const char* name;
  Vec2 step;  // platform move per frame
};

class CarriedRiding : public PhysicsScene, public ::testing::WithParamInterface<CarriedRide> {};

TEST_P(CarriedRiding, AParentedRiderStaysOnTheSurfaceEveryFrame) {
  const CarriedRide& c = GetParam();
  GameObject& platform = Box("platform", {0.0f, 0.0f}, {6.0f, 0.5f});
  platform.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  GameObject& rider = Ball("rider", {0.0f, 0.75f});
  Steps(30);  // settle
  rider.transform().SetParent(&platform.transform());
  const Vec2 onIt = Pos(rider) - Pos(platform);
  float worst = 0.0f;
  for (int i = 0; i < 60; ++i) {
    platform.transform().SetPosition(platform.transform().position() + Vec3(c.step));
    engine.Step();
    worst = std::max(worst, (Pos(rider) - Pos(platform) - onIt).Length());
    worst = std::max(worst, (Body(rider).position() - Body(platform).position() - onIt).Length());
  }
  EXPECT_LT(worst, 0.01f) << "the rider left its place on the surface (bodies and transforms)";
  EXPECT_LT(Body(rider).velocity().y, 0.5f) << "not launched when the platform stops";
}

INSTANTIATE_TEST_SUITE_P(Rides, CarriedRiding,
                         ::testing::Values(CarriedRide{"Up", {0.0f, 0.06f}}, CarriedRide{"Down", {0.0f, -0.06f}},
                                           CarriedRide{"Sideways", {0.06f, 0.0f}},
                                           CarriedRide{"Diagonal", {0.05f, 0.05f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A script's move costs its body one pose write in the frame it moves; bodies and
// static colliders whose transforms did not move cost nothing.
class Mover : public Component {
  TR_COMPONENT(Mover)

 public:
  Vec3 by{};
  int frames = 0;  // frames left to move

 protected:
  void Update() override {
    if (frames <= 0) return;
    --frames;
    transform().SetPosition(transform().position() + by);
  }
};

struct PoseWrites : PhysicsScene {
  size_t Writes() { return physics().poseWriteCount(); }
  // Pose writes during `frames` more frames.
  size_t WritesOver(int frames) {
    const size_t before = Writes();
    Steps(frames);
    return Writes() - before;
  }
};

TEST_F(PoseWrites, OnlyTransformsThatMovedAreWrittenAndOnceAFrame) {
  for (int i = 0; i < 20; ++i) Box("wall" + std::to_string(i), {i * 2.0f, 0.0f}, {1.0f, 1.0f});
  GameObject& holder = scene().CreateGameObject("holder");
  GameObject& child = Box("child", {0.0f, 5.0f}, {1.0f, 1.0f});
  child.transform().SetParent(&holder.transform());
  GameObject& kinematic = Box("kinematic", {0.0f, 9.0f}, {1.0f, 1.0f});
  kinematic.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  Steps(2);
  EXPECT_EQ(WritesOver(30), 0u) << "nothing moved";

  auto& wallMover = scene().Find("wall3")->AddComponent<Mover>();
  wallMover.by = Vec3(0.0f, 0.01f);
  wallMover.frames = 10;
  EXPECT_EQ(WritesOver(10), 10u) << "one write a frame for the moved wall";
  EXPECT_NEAR(scene().Find("wall3")->GetComponent<Collider2D>()->bounds().center.y, 0.1f, 1e-5f);
  EXPECT_EQ(WritesOver(10), 0u) << "stopped";

  auto& holderMover = holder.AddComponent<Mover>();
  holderMover.by = Vec3(0.02f, 0.0f);
  holderMover.frames = 5;
  EXPECT_EQ(WritesOver(5), 5u) << "a parent's move reaches the child's static body";
  EXPECT_NEAR(child.GetComponent<Collider2D>()->bounds().center.x, 0.1f, 1e-5f);

  auto& kinematicMover = kinematic.AddComponent<Mover>();
  kinematicMover.by = Vec3(0.02f, 0.0f);
  kinematicMover.frames = 5;
  // Moved in Update, driven in the next frame's step: once, not after LateUpdate too.
  EXPECT_EQ(WritesOver(6), 5u) << "a driven kinematic body";
  EXPECT_NEAR(Body(kinematic).position().x, 0.1f, 1e-4f);

  for (int i = 0; i < 20; ++i) {
    Transform& t = scene().Find("wall" + std::to_string(i))->transform();
    t.SetPosition(t.position());
    t.SetLocalScale(t.localScale());
  }
  EXPECT_EQ(WritesOver(2), 0u) << "setting the same pose moves nothing";
}

TEST_F(TransformSync, ABodyUnderAMovingBodyKeepsItsOwnPose) {
  physics().SetGravity({});
  // With this order, a sync that wrote poses in order of entry would place the child first and
  // then drag it along when the parent is written.
  GameObject& loose = Ball("loose", {0.0f, 5.0f});  // its body enters the world first
  GameObject& mover = Ball("mover", {0.0f, 0.0f}, 0.5f, RigidbodyType2D::Kinematic);
  loose.transform().SetParent(&mover.transform());
  Body(mover).SetVelocity({3.0f, 0.0f});
  Steps(60);
  EXPECT_NEAR(Pos(mover).x, 3.0f, 1e-3f);
  EXPECT_NEAR(Pos(loose).x, 0.0f, 1e-3f) << "a body is moved by physics, not dragged by its parent body";
  // The mover went 3 / 60 per step for 60 steps, so the child's local x must shrink to 0 - 3 = -3
  // for its world x to stay 0.
  EXPECT_NEAR(loose.transform().localPosition().x, -3.0f, 1e-3f);
}

TEST_F(TransformSync, AKinematicTransformThatJumpsFarIsTeleported) {
  GameObject& platform = Box("platform", {0.0f, 0.0f}, {6.0f, 0.5f});
  platform.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  GameObject& crate = Box("crate", {0.0f, 0.75f}, {1.0f, 1.0f});
  crate.AddComponent<Rigidbody2D>();
  Steps(30);
  // Covering this in one step by velocity would take 50 * 60 = 3000 units per second, and contact
  // friction would pass some of that to the crate.
  platform.transform().SetPosition(Vec3(50.0f, 0.0f));
  Steps(2);
  EXPECT_NEAR(Body(platform).position().x, 50.0f, 1e-4f);
  // Only x is checked, because the crate starts to fall once the platform is gone.
  EXPECT_NEAR(Pos(crate).x, 0.0f, 0.01f) << "not flung along";
}

TEST_F(TransformSync, AKinematicBodyMovingByItsOwnVelocityWritesItsTransform) {
  GameObject& platform = Box("platform", {0.0f, 0.0f}, {2.0f, 0.5f});
  auto& body = platform.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  // Nothing edits the transform here, so its motion can come only from the body: 3 units per
  // second for 60 steps. The velocity must also read back unchanged.
  body.SetVelocity({0.0f, 3.0f});
  Steps(60);
  EXPECT_NEAR(Pos(platform).y, 3.0f, 1e-3f);
  EXPECT_EQ(body.velocity(), (Vec2{0.0f, 3.0f}));
}

TEST_F(TransformSync, CollidersMovedByCodeWhilePausedAreSeenByCastsAfterTheFrame) {
  Box("wall", {5.0f, 0.0f}, {1.0f, 1.0f});
  GameObject& platform = Box("platform", {5.0f, 3.0f}, {1.0f, 1.0f});
  platform.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  // At time scale 0 no simulated time passes, yet a step must still take over the transform edits.
  engine.time().SetTimeScale(0.0f);
  scene().Find("wall")->transform().SetPosition(Vec3(8.0f, 0.0f));
  platform.transform().SetPosition(Vec3(9.0f, 3.0f));  // a cut-scene moves it in unscaled time
  engine.Step();
  // The near faces lie half a unit before the centres: 8 - 0.5 = 7.5 for the wall without a body,
  // and 9 - 0.5 = 8.5 for the kinematic platform.
  EXPECT_NEAR(physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).distance, 7.5f, 1e-4f);
  EXPECT_NEAR(physics().Raycast({0.0f, 3.0f}, {1.0f, 0.0f}).distance, 8.5f, 1e-4f);
}

TEST_F(TransformSync, ShapesFollowTheObjectsScale) {
  GameObject& wall = Box("wall", {0.0f, 0.0f}, {1.0f, 1.0f});
  wall.transform().SetLocalScale({3.0f, 2.0f, 1.0f});
  engine.Step();
  Bounds2D b = wall.GetComponent<Collider2D>()->bounds();
  EXPECT_NEAR(b.size.x, 3.0f, 1e-5f);
  EXPECT_NEAR(b.size.y, 2.0f, 1e-5f);
  GameObject& ball = Ball("ball", {5.0f, 0.0f}, 0.5f, RigidbodyType2D::Static);
  ball.transform().SetLocalScale({1.0f, 4.0f, 1.0f});
  engine.Step();
  // The radius becomes 0.5 * 4 = 2, so the circle is 4 across in x as well, although the x scale
  // is 1.
  EXPECT_NEAR(ball.GetComponent<Collider2D>()->bounds().size.x, 4.0f, 1e-5f) << "circles take the larger scale";
}

TEST_F(TransformSync, AChildColliderMovedOnItsBodyMovesTheShape) {
  physics().SetGravity({});
  GameObject& root = scene().CreateGameObject("root");
  root.AddComponent<Rigidbody2D>();
  // The arm has no body of its own, so its box belongs to the root's body. With gravity off the
  // root stays at the origin, and the bounds show the arm's local offset directly.
  GameObject& arm = scene().CreateGameObject("arm", &root.transform());
  arm.transform().SetLocalPosition(Vec3(2.0f, 0.0f));
  arm.AddComponent<BoxCollider2D>();
  engine.Step();
  EXPECT_NEAR(arm.GetComponent<Collider2D>()->bounds().center.x, 2.0f, 1e-5f);
  arm.transform().SetLocalPosition(Vec3(-2.0f, 1.0f));
  engine.Step();
  const Bounds2D b = arm.GetComponent<Collider2D>()->bounds();
  EXPECT_NEAR(b.center.x, -2.0f, 1e-5f);
  EXPECT_NEAR(b.center.y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
