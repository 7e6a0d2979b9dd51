/*
 * Exercises the movement component on real physics bodies: running, falling, landing, jumping, run
 * dust, the icon's spin and a follower that keeps upright. Tests set moveDirection or call Jump,
 * step frames, then read velocities, contacts, spawned effects and tweens. Table-driven tests make
 * a ball per case, or reset the shared one, and remove what they spawned, because effects are
 * counted by name over the scene. Expected numbers rest on 60 frames per second and 30 units/s² of
 * acceleration, which is 0.5 units/s per frame.
 */
#include <cmath>

#include "characters/BallFixture.h"
#include "characters/Follower.h"

namespace balls_test {
namespace {

struct CharacterMovementTest : BallFixture {
  Ball ball;
  void SetUp() override {
    BallFixture::SetUp();
    Ground();
    ball = MakeBall("Red", {0.0f, 0.5f});
    Frames(5);  // settled on the floor
  }
  // Writes the direction field directly, bypassing the controller's press and release rules; it
  // stays in force until it is written again.
  void Hold(MoveDirection direction) { ball.movement->moveDirection = direction; }
  float Vx() const { return ball.movement->GetVelocity().x; }
};

// Horizontal runs on the floor with the default tunables (increase and braking
// 30 units/s², limit 7 from Config).
struct RunCase {
  const char* name;
  float startVx;        // set on the body just before the run, as a spring or a push would
  MoveDirection held;
  float target;         // where the speed ends up
  float seconds;        // about when it gets there
};

TEST_F(CharacterMovementTest, HorizontalSpeedApproachesItsTargetAtTheRateAndNeverOvershoots) {
  const RunCase cases[] = {
      {"right from rest reaches the limit", 0.0f, MoveDirection::Right, 7.0f, 7.0f / 30.0f},
      {"left from rest reaches minus the limit", 0.0f, MoveDirection::Left, -7.0f, 7.0f / 30.0f},
      {"released at the limit brakes to rest", 7.0f, MoveDirection::None, 0.0f, 7.0f / 30.0f},
      {"a push of 3.2 to the right brakes to rest, not past it", 3.2f, MoveDirection::None, 0.0f, 3.2f / 30.0f},
      {"a push of 3.2 to the left brakes to rest, not past it", -3.2f, MoveDirection::None, 0.0f, 3.2f / 30.0f},
      {"left while rolling right turns around", 5.0f, MoveDirection::Left, -7.0f, 12.0f / 30.0f},
      {"a spring's 15 with right held is cut to the limit at once", 15.0f, MoveDirection::Right, 7.0f, kFrame},
      {"a spring's 15 with nothing held brakes at the rate", 15.0f, MoveDirection::None, 0.0f, 15.0f / 30.0f},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    ball.body->SetVelocity({c.startVx, 0.0f});
    Hold(c.held);
    // Turns the comparison to the direction of travel, so that passing the target gives a positive
    // number. Running left to -7, a speed of -7.5 yields -1 * (-7.5 + 7) = 0.5 and fails.
    const float sign = c.target >= c.startVx ? 1.0f : -1.0f;
    float last = c.startVx;
    int reached = -1;
    // 90 frames exceed the slowest case, 30 frames from 15 to 0, and the rest of them check that
    // the speed does not pass its target later.
    for (int frame = 1; frame <= 90; ++frame) {
      Frames(1);
      const float vx = Vx();
      EXPECT_LE(sign * (vx - c.target), 1e-5f) << "passed its target at frame " << frame;
      // True for the first arrival alone, since reached is set from then on.
      const bool arrives = reached < 0 && std::fabs(vx - c.target) < 1e-5f;
      // The first frame is left out because the cut from 15 to 7 happens there, a step of 8 that
      // the rate does not govern.
      if (frame > 1 && reached < 0) {  // 0.5 a frame at 30 units/s², the last step maybe shorter
        if (arrives) {
          EXPECT_LE(std::fabs(vx - last), 0.5f + 1e-3f) << "frame " << frame;
        } else {
          EXPECT_NEAR(std::fabs(vx - last), 0.5f, 1e-3f) << "frame " << frame;
        }
      }
      if (arrives) reached = frame;
      last = vx;
    }
    ASSERT_GT(reached, 0) << "never got there";
    // The tolerance of one and a half frames allows a run to arrive a frame early or late.
    EXPECT_NEAR(reached * kFrame, c.seconds, 1.5f * kFrame);
    EXPECT_FLOAT_EQ(Vx(), c.target) << "stays there";
    // The ball is reused, so it is brought to rest before the next case sets its starting speed.
    Hold(MoveDirection::None);
    ball.body->SetVelocity({});
    Frames(2);
  }
}

TEST_F(CharacterMovementTest, SpeedLimitIsTheConfigValueAtInitialisation) {
  // The limit has to be read while MakeBall runs: no frame passes before the 9 is written, yet the
  // ball must still top out at 4.
  Config::BALL_MAX_MOVE_SPEED = 4;
  Ball slow = MakeBall("Blue", {5.0f, 0.5f});
  Config::BALL_MAX_MOVE_SPEED = 9;  // arrives mid-level: only later balls see it
  slow.movement->moveDirection = MoveDirection::Right;
  Frames(60);
  EXPECT_FLOAT_EQ(slow.movement->GetVelocity().x, 4.0f);
}

// Drops onto the floor from a standstill at a height (the ball's bottom above the floor).
struct DropCase {
  const char* name;
  float height;
  bool hard;  // hits the floor faster than 10 units/s
};

TEST_F(CharacterMovementTest, OnlyAHardLandingSpawnsTheLandingEffectAndSoundOnce) {
  const DropCase cases[] = {
      {"a step down is gentle", 0.5f, false},
      {"just under the threshold", 1.0f, false},
      {"a jump's height is hard", 3.0f, true},
      {"a long fall is hard", 12.0f, true},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The ball's centre rests at 0.5, so adding the height puts its bottom that far above the
    // floor.
    Ball faller = MakeBall("Blue", {20.0f, 0.5f + c.height});
    int sounds = 0;
    // Downward speed is negative, so the fastest fall is the minimum.
    float fastest = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
      // Sampled before the step, so that a sound is counted on the frame where the clip begins and
      // not on each frame it goes on playing.
      const bool wasPlaying = faller.playing() == &landClip;
      Frames(1);
      fastest = std::fmin(fastest, faller.movement->GetVelocity().y);
      if (!wasPlaying && faller.playing() == &landClip) ++sounds;
    }
    EXPECT_EQ(Spawned("Landed"), c.hard ? 1 : 0);
    EXPECT_EQ(sounds, c.hard ? 1 : 0);
    EXPECT_EQ(faller.movement->IsJumping(), false) << "it came to rest";
    if (c.hard) {
      const engine::GameObject* effect = FirstSpawned("Landed");
      ASSERT_NE(effect, nullptr);
      EXPECT_NEAR(effect->transform().position().x, 20.0f, 1e-4f);
      EXPECT_LT(effect->transform().position().y, 0.0f) << "at the ball's bottom";
    }
    // Confirms that the drop was what the case claims: a hard one passed 10 units/s downwards, and
    // a gentle one did fall.
    EXPECT_LT(fastest, c.hard ? -10.0f : -1.0f);
    engine::Destroy(faller.object());
    // A leftover effect would be counted by Spawned in the next case. Gentle drops have none,
    // hence the null test.
    if (engine::GameObject* effect = FirstSpawned("Landed")) engine::Destroy(*effect);
    Frames(1);
  }
}

TEST_F(CharacterMovementTest, FallSpeedIsClampedAtTheRangeAndRiseSpeedAtItsTop) {
  Ball faller = MakeBall("Blue", {30.0f, 60.0f});
  // The first number bounds the fall and the second the rise: speeds are held between -12 and 5.
  faller.movement->jumpSpeedRange = {-12.0f, 5.0f};
  float fastestFall = 0.0f;
  // Two seconds at no more than 12 units/s cover at most 24 of the 60 units, so the ball is still
  // in the air at the checks.
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    fastestFall = std::fmin(fastestFall, faller.movement->GetVelocity().y);
  }
  EXPECT_FLOAT_EQ(fastestFall, -12.0f);
  EXPECT_FLOAT_EQ(faller.velocity().y, -12.0f) << "it falls on at the clamp";

  faller.body->SetVelocity({0.0f, 30.0f});  // a fan's kick upwards
  Frames(1);
  // The upward 30 is cut to 5 within a single frame.
  EXPECT_FLOAT_EQ(faller.movement->GetVelocity().y, 5.0f);
}

// Water stands in for ground: with it a ball high above the floor may jump, without it the same
// height must refuse.
struct JumpCase {
  const char* name;
  float height;  // of the ball's bottom above the floor
  bool water;
  bool jumps;
};

TEST_F(CharacterMovementTest, JumpWorksFromTheGroundOrInWaterAndNeverInMidAir) {
  const JumpCase cases[] = {
      {"standing on the floor", 0.0f, false, true},
      {"in mid-air", 6.0f, false, false},
      {"in water with no floor below", 6.0f, true, true},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ball b = MakeBall("Blue", {40.0f, 0.5f + c.height});
    b.movement->SetOnWater(c.water);
    Frames(2);
    // Gives the ball a sideways speed but keeps its vertical one, so the checks can tell that a
    // jump leaves x alone.
    b.body->SetVelocity({2.0f, b.velocity().y});
    const float before = b.velocity().y;
    b.movement->Jump();
    // A jump replaces the vertical speed instead of adding to it: the ball falling in water ends
    // at exactly 22 as well. A refused jump leaves the old value untouched, and no frame runs in
    // between.
    EXPECT_EQ(b.velocity().y, c.jumps ? 22.0f : before);
    EXPECT_EQ(b.velocity().x, 2.0f) << "the run goes on";
    EXPECT_EQ(b.playing(), c.jumps ? &jumpClip : nullptr);
    engine::Destroy(b.object());
    Frames(1);
  }
}

TEST_F(CharacterMovementTest, ASecondPressWhileTheJumpRisesIsRefusedAndTheBallLandsAgain) {
  ball.movement->Jump();
  Frames(10);
  EXPECT_TRUE(ball.movement->IsJumping());
  // Compared exactly after the second press; with no frame between, any difference would come from
  // Jump itself.
  const float rising = ball.velocity().y;
  ball.movement->Jump();
  EXPECT_EQ(ball.velocity().y, rising);
  // A result above 0 means the landing came after at least one more frame, within StepUntil's
  // limit.
  EXPECT_GT(StepUntil([&] { return !ball.movement->IsJumping(); }), 0);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.05f);
}

TEST_F(CharacterMovementTest, AWallTouchingOnlyTheSideIsNotGround) {
  Box("Wall", {-10.5f, 20.0f}, {1.0f, 30.0f});  // its right face at x = -10
  // With its centre at -9.5 and a radius of 0.5, the ball's left edge lies exactly on the wall's
  // face at -10. The wall reaches from y 5 to 35, so a ball starting at 30 falls alongside it.
  Ball b = MakeBall("Blue", {-9.5f, 30.0f});    // touching it, falling beside it
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    // Asserted on each frame, because a single frame that counted as ground would be enough to
    // allow a jump off the wall.
    ASSERT_TRUE(b.movement->IsJumping()) << "frame " << frame;
  }
  EXPECT_NEAR(b.position().x, -9.5f, 0.01f);
}

TEST_F(CharacterMovementTest, GroundContactCountsOnlySolidContactsWithTheGroundLayer) {
  // Two notions of ground are kept apart: both layers end a jump, but CollisionWithGround reports
  // contacts with the ground layer alone.
  struct {
    const char* name;
    int layer;
    bool counts;
  } const cases[] = {{"ground layer", engine::PhysicsLayers::kGround, true},
                     {"platform layer: ground for jumping, not for the count", 7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The box is 1 high and centred at 5, so its top is at 5.5 and a ball centred at 6 rests on
    // it.
    engine::GameObject& floor = Box("Floor", {60.0f, 5.0f}, {4.0f, 1.0f}, c.layer);  // above the wide floor
    Ball b = MakeBall("Blue", {60.0f, 6.0f});
    Frames(10);
    EXPECT_FALSE(b.movement->IsJumping());
    EXPECT_EQ(b.controller->CollisionWithGround(), c.counts);
    b.movement->Jump();
    Frames(10);
    // After the jump the count must have dropped again; for the platform it was false all along.
    EXPECT_FALSE(b.controller->CollisionWithGround()) << "the contact ended";
    engine::Destroy(b.object());
    engine::Destroy(floor);
    Frames(1);
  }
}

TEST_F(CharacterMovementTest, RunStartDustShowsOncePerRunBehindTheBall) {
  Hold(MoveDirection::Right);
  const int frame = StepUntil([&] { return Spawned("DustRight") > 0; });
  // At 0.5 a frame from rest, the sixth frame brings the speed to 3.
  EXPECT_EQ(frame, 6) << "when the speed first reaches 3";
  const engine::GameObject* dust = FirstSpawned("DustRight");
  ASSERT_NE(dust, nullptr);
  EXPECT_NEAR(dust->transform().position().x, ball.position().x - 0.5f, 1e-4f) << "behind a ball running right";
  EXPECT_NEAR(dust->transform().position().y, ball.position().y - 0.65f, 1e-4f) << "at its bottom";
  // The ball goes on at up to 7 for a second, and staying above 3 must not spawn a second puff.
  Frames(60);
  EXPECT_EQ(Spawned("DustRight"), 1);

  // Slowing below 3 and speeding up again is a new run.
  Hold(MoveDirection::None);
  // Braking from 7 to 0 takes 14 frames, so 20 bring the speed well below 3 and make the next
  // start count.
  Frames(20);
  Hold(MoveDirection::Right);
  Frames(30);
  EXPECT_EQ(Spawned("DustRight"), 2);

  // Turning left is a new run in the other direction.
  Hold(MoveDirection::Left);
  // From 7 to the left, 0 is reached after 14 frames and -3 after 20, so 60 leave ample room.
  Frames(60);
  EXPECT_EQ(Spawned("DustLeft"), 1);
}

TEST_F(CharacterMovementTest, NoDustWhenTheRunStartsInTheAir) {
  Ball b = MakeBall("Blue", {80.0f, 20.5f});
  // Held from the start, so the ball passes 3 units/s after about six frames, with most of its 20
  // units of fall still ahead. Landing at full speed afterwards must not make up for the missed
  // dust.
  b.movement->moveDirection = MoveDirection::Right;
  Frames(150);  // passes 3 units/s in the air, then lands while still running
  EXPECT_FALSE(b.movement->IsJumping());
  EXPECT_EQ(Spawned("DustRight"), 0);
}

TEST_F(CharacterMovementTest, SpinsFollowTheHeldDirectionAndAllStopTogether) {
  engine::Transform& icon = ball.icon->transform();
  Hold(MoveDirection::Left);
  Frames(16);  // a quarter of a second: half a counter-clockwise turn
  // Half a turn in a quarter of a second is 12 degrees a frame, so a tolerance of 15 covers a spin
  // that is one frame ahead.
  EXPECT_NEAR(icon.localRotation(), 180.0f, 15.0f);
  EXPECT_EQ(engine.tweens().TweensOf(icon), 1);

  Hold(MoveDirection::Right);  // straight to the other side: the first spin keeps running
  Frames(2);
  // Changing sides without a release adds a second tween on the icon beside the first.
  EXPECT_EQ(engine.tweens().TweensOf(icon), 2);

  Hold(MoveDirection::None);
  Frames(1);
  // One frame with no direction held has to remove both tweens; one left behind would keep turning
  // the icon.
  EXPECT_EQ(engine.tweens().TweensOf(icon), 0);
  const float stopped = icon.localRotation();
  Frames(10);
  EXPECT_EQ(icon.localRotation(), stopped) << "stopped where it was";

  Hold(MoveDirection::Right);
  Frames(8);
  EXPECT_LT(icon.localRotation(), stopped) << "clockwise";
}

TEST_F(CharacterMovementTest, FollowerFacesTheHeldDirectionAndStaysUpright) {
  // The hat is a child of the icon and inherits its spin, so staying upright means cancelling the
  // parent's rotation.
  engine::GameObject& hat = scene().CreateGameObject("Hat", &ball.icon->transform());
  auto& follower = hat.AddComponent<Follower>();
  follower.target = ball.movement;
  struct {
    MoveDirection held;
    float scaleX;
  } const steps[] = {{MoveDirection::Left, -1.0f}, {MoveDirection::None, -1.0f}, {MoveDirection::Right, 1.0f}};
  for (const auto& step : steps) {
    Hold(step.held);
    Frames(7);  // the icon is mid-spin
    EXPECT_EQ(hat.transform().localScale().x, step.scaleX);
    // Measured in world space, where the icon's own angle would show if the follower did not
    // compensate for it.
    EXPECT_NEAR(hat.transform().rotation(), 0.0f, 1e-3f);
  }
}

TEST_F(CharacterMovementTest, HideBallHidesOnlyThePicture) {
  ball.movement->HideBall(true);
  EXPECT_FALSE(ball.icon->activeSelf());
  // The ball's own object stays active, so its components are not switched off along with the
  // picture.
  EXPECT_TRUE(ball.object().activeSelf());
  ball.movement->HideBall(false);
  EXPECT_TRUE(ball.icon->activeSelf());
}

}  // namespace
}  // namespace balls_test
