/*
 * Drives a wired ball through its controller and checks what reaches movement, body, health,
 * skeleton and the objects shown with the ball. Most expectations follow the call directly, with
 * no frame between, so gravity and braking can't blur the numbers. The fixture's ball is shared by
 * the cases of a test, which therefore set their starting state themselves. The last test uses a
 * controller with nothing wired to it and expects requests to have no effect.
 */
#include <string>
#include <vector>

#include "characters/BallFixture.h"

namespace balls_test {
namespace {

struct CharacterControllerTest : BallFixture {
  Ball ball;
  void SetUp() override {
    BallFixture::SetUp();
    Ground();
    ball = MakeBall("Red", {0.0f, 0.5f});
    // Two frames let the scene start run, which the idle test relies on to find an entry on track
    // 0.
    Frames(2);
  }
  // One point of damage without checkpoint or push is enough, because the ball is made with the
  // default hit points. The ASSERT leaves only this helper, so a failure here doesn't stop the
  // calling test.
  void Kill() {
    ball.controller->Damage(nullptr, {}, 1);
    ASSERT_TRUE(ball.health->IsDie());
  }
};

// Button presses and releases as the level controller forwards them:
// "L+" left pressed, "R-" right released, "X" every move cancelled.
TEST_F(CharacterControllerTest, ReleasingOneButtonNeverCancelsTheOther) {
  // The latest press wins, and a release clears the direction only when it belongs to that button.
  // After "L+", "R+", "R-" the result is None, not Left: the left button still being down is not
  // remembered.
  struct {
    std::vector<std::string> presses;
    MoveDirection direction;
  } const cases[] = {
      {{"L+"}, MoveDirection::Left},
      {{"L+", "L-"}, MoveDirection::None},
      {{"L+", "R-"}, MoveDirection::Left},
      {{"R+", "L-"}, MoveDirection::Right},
      {{"L+", "R+"}, MoveDirection::Right},
      {{"L+", "R+", "L-"}, MoveDirection::Right},
      {{"L+", "R+", "R-"}, MoveDirection::None},
      {{"R+", "X"}, MoveDirection::None},
      {{"L+", "X"}, MoveDirection::None},
  };
  for (const auto& c : cases) {
    std::string trace;
    // The ball is shared by the cases, so the direction left by the previous one has to be
    // cleared.
    ball.controller->CancelAllMove();
    for (const std::string& press : c.presses) {
      trace += press + " ";
      // For "X" this reads the terminating null character, which std::string permits at index
      // size(); down is then false and unused.
      const bool down = press[1] == '+';
      if (press[0] == 'L') ball.controller->MoveLeft(down);
      if (press[0] == 'R') ball.controller->MoveRight(down);
      if (press[0] == 'X') ball.controller->CancelAllMove();
    }
    EXPECT_EQ(ball.movement->moveDirection, c.direction) << trace;
  }
}

TEST_F(CharacterControllerTest, PushesAddToTheVelocityOnlyWhileTheBallLives) {
  ball.body->SetVelocity({1.0f, 0.0f});
  ball.controller->AddForce({2.0f, 3.0f});
  // The push is added per axis: 1 + 2 and 0 + 3 give (3, 3).
  EXPECT_EQ(ball.velocity(), Vec2(3.0f, 3.0f));

  Kill();
  ball.body->SetVelocity({1.0f, 0.0f});
  ball.controller->AddForce({2.0f, 3.0f});
  EXPECT_EQ(ball.velocity(), Vec2(1.0f, 0.0f)) << "a dead ball ignores pushes";
  // Unlike AddForce, SetVelocity replaces the velocity and is not blocked by death.
  ball.controller->SetVelocity({4.0f, 5.0f});
  EXPECT_EQ(ball.velocity(), Vec2(4.0f, 5.0f)) << "a portal still carries it";
}

TEST_F(CharacterControllerTest, AKillingHitPushesTheBallFirstAndALaterHitDoesNot) {
  ball.body->SetVelocity({});
  // The push must be applied before the health is used up, as a dead ball ignores pushes. The
  // second hit meets a dead ball, so its (5, 0) leaves (0, 6) unchanged.
  ball.controller->Damage(nullptr, {0.0f, 6.0f}, 1);
  EXPECT_EQ(ball.velocity(), Vec2(0.0f, 6.0f));
  EXPECT_TRUE(ball.health->IsDie());
  ball.controller->Damage(nullptr, {5.0f, 0.0f}, 1);
  EXPECT_EQ(ball.velocity(), Vec2(0.0f, 6.0f));
}

TEST_F(CharacterControllerTest, SelectionSwitchesMarkerTrailAndTheEar) {
  // Deselecting first puts all three in the off state, so the later checks can't pass on leftovers
  // from the scene start.
  ball.controller->OnCharacterSelected(false);
  EXPECT_FALSE(ball.marker->activeSelf());
  EXPECT_FALSE(ball.trail->activeSelf());
  EXPECT_FALSE(ball.listener->enabled());
  ball.controller->OnCharacterSelected(true);
  EXPECT_TRUE(ball.marker->activeSelf());
  EXPECT_TRUE(ball.trail->activeSelf());
  EXPECT_TRUE(ball.listener->enabled());
}

TEST_F(CharacterControllerTest, ActiveMagneticShowsAndHidesTheField) {
  ball.controller->ActiveMagnetic(true);
  EXPECT_TRUE(ball.magnet->activeSelf());
  ball.controller->ActiveMagnetic(false);
  EXPECT_FALSE(ball.magnet->activeSelf());
}

TEST_F(CharacterControllerTest, HidingHidesPictureMarkerAndFieldShowingBringsTheFieldBackOnlyWithTheMagnet) {
  // The remaining magnet seconds decide whether showing the ball also restores the field: 30
  // brings it back, 0 leaves it hidden.
  struct {
    const char* name;
    int64_t magnetSeconds;
    bool fieldShown;
  } const cases[] = {{"magnet running", 30, true}, {"magnet used up", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MagnetTime(c.magnetSeconds);
    ball.controller->OnCharacterSelected(false);  // not under control: the marker shows all the same
    // Gives the field the state that fits the counter before hiding, so the running case has
    // something to hide and bring back.
    ball.controller->ActiveMagnetic(c.fieldShown);
    ball.controller->HideBall(true);
    EXPECT_FALSE(ball.icon->activeSelf());
    EXPECT_FALSE(ball.marker->activeSelf());
    EXPECT_FALSE(ball.magnet->activeSelf());
    ball.controller->HideBall(false);
    EXPECT_TRUE(ball.icon->activeSelf());
    EXPECT_TRUE(ball.marker->activeSelf());
    EXPECT_FALSE(ball.trail->activeSelf()) << "the trail is the selection's, not the picture's";
    EXPECT_EQ(ball.magnet->activeSelf(), c.fieldShown);
  }
}

// No MagnetTime call here, so there is no remaining time to go by and showing the ball must not
// switch the field on.
TEST_F(CharacterControllerTest, WithoutAMagnetCounterShowingLeavesTheFieldAlone) {
  ball.controller->HideBall(true);
  ball.controller->HideBall(false);
  EXPECT_FALSE(ball.magnet->activeSelf());
}

TEST_F(CharacterControllerTest, TheSceneStartBeginsTheIdleChain) {
  const engine::TrackEntry entry = ball.skeleton->state()->GetCurrent(0);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry.animationName(), "idle");
  Frames(125);  // past the end of the first idle
  EXPECT_EQ(ball.skeleton->state()->GetCurrent(0).animationName(), "idle");
  // Both idles carry the same name, so only comparing the entry with the one kept from the start
  // shows that a second one began.
  EXPECT_NE(ball.skeleton->state()->GetCurrent(0), entry) << "a new idle followed";
}

// Nothing is assigned to the component, so each request has to cope with absent references.
// Queries answer with neutral values: not jumping and zero velocity.
TEST_F(CharacterControllerTest, AnUnwiredControllerIgnoresEveryRequest) {
  engine::GameObject& go = scene().CreateGameObject("Bare");
  auto& bare = go.AddComponent<CharacterController>();
  bare.Jump();
  bare.MoveLeft(true);
  bare.CancelAllMove();
  bare.AddForce({1.0f, 1.0f});
  bare.Damage(nullptr, {1.0f, 0.0f}, 1);
  bare.Revive({});
  bare.HideBall(true);
  bare.OnCharacterSelected(true);
  bare.PlayDie({});
  EXPECT_FALSE(bare.IsJumping());
  EXPECT_EQ(bare.GetVelocity(), Vec2());
  // Steps the scene as well, so the bare component also has to get through ordinary frames.
  Frames(2);
}

}  // namespace
}  // namespace balls_test
