// A world captured from a running engine and stepped bare follows the game's
// own bodies step for step: the measure of the physics step alone rests on it.
#include "PhysicsTestScene.h"
#include "platform/physics/BareWorld.h"
#include "platform/physics/PhysicsCapture.h"

namespace physics_test {
namespace {

using Capture = PhysicsScene;

// Steps the bare world through the whole capture.
void Replay(BareWorld& bare) {
  for (int i = 0; i < bare.steps(); ++i) {
    bare.Prepare(i);
    bare.Step();
  }
}

TEST_F(Capture, BareStepsFollowTheGameWithForcesAndBodiesMadeAndDestroyed) {
  Ground();
  GameObject& pushed = Ball("pushed", {-5.0f, 0.5f});
  GameObject& doomed = Ball("doomed", {5.0f, 3.0f});
  Steps(10);
  PhysicsCapture capture(physics(), 60);
  for (int frame = 0; frame < 60; ++frame) {
    Body(pushed).AddForce({30.0f, 0.0f});  // never replayed, the bare ball would fall behind
    if (frame == 20) Ball("late", {0.0f, 4.0f});
    if (frame == 30) engine::Destroy(doomed);
    engine.Step();
  }
  ASSERT_TRUE(capture.complete());
  BareWorld bare(capture);
  ASSERT_EQ(bare.steps(), 60);
  Replay(bare);
  EXPECT_EQ(bare.teleports(), 0) << "largest drift " << bare.maxDrift();
  EXPECT_LT(bare.maxDrift(), 1e-4f);
  EXPECT_EQ(bare.bodyCount(), static_cast<int>(physics().bodyCount()));
  EXPECT_EQ(bare.contactCount(), static_cast<int>(physics().contactCount()));
}

TEST_F(Capture, StaticsMovedByCodeAndObjectsSwitchedOffAreReplayed) {
  Ground();
  GameObject& shelf = Box("shelf", {0.0f, 2.0f}, {2.0f, 0.2f});
  GameObject& rider = Ball("rider", {0.0f, 2.6f});
  GameObject& resting = Ball("resting", {4.0f, 0.5f});
  Steps(30);
  PhysicsCapture capture(physics(), 40);
  for (int frame = 0; frame < 40; ++frame) {
    shelf.transform().SetPosition(Vec2{0.02f * static_cast<float>(frame + 1), 2.0f});  // teleported every frame
    if (frame == 30) resting.SetActive(false);  // its body leaves the world, and its contact
    engine.Step();
  }
  BareWorld bare(capture);
  Replay(bare);
  EXPECT_EQ(bare.teleports(), 39) << "the shelf at every step but the first, which made it; nothing else";
  EXPECT_LT(bare.maxDrift(), 1e-4f);
  EXPECT_EQ(bare.contactCount(), static_cast<int>(physics().contactCount()));
  EXPECT_GT(Pos(rider).y, 2.0f) << "the rider stayed on the shelf";
}

TEST_F(Capture, RecordsItsStepsThenLetsTheWorldGo) {
  Ground();
  Ball("ball", {0.0f, 2.0f});
  auto capture = std::make_unique<PhysicsCapture>(physics(), 5);
  Steps(8);
  EXPECT_TRUE(capture->complete());
  EXPECT_EQ(capture->recordedSteps(), 5);
  EXPECT_GT(capture->gameStepSeconds(), 0.0);

  auto early = std::make_unique<PhysicsCapture>(physics(), 100);
  Steps(2);
  EXPECT_FALSE(early->complete());
  early.reset();  // detaches: the world steps on without it
  Steps(2);
  EXPECT_EQ(capture->recordedSteps(), 5);
}

TEST_F(Capture, NoStepsRecordsNothing) {
  Ball("ball", {0.0f, 2.0f});
  PhysicsCapture capture(physics(), 0);
  Steps(3);
  EXPECT_TRUE(capture.complete());
  BareWorld bare(capture);
  EXPECT_EQ(bare.steps(), 0);
  bare.Prepare(0);  // out of range: nothing to replay
  EXPECT_EQ(bare.bodyCount(), 0);
}

}  // namespace
}  // namespace physics_test
