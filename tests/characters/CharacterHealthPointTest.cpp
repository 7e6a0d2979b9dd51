/*
 * Follows a ball through damage, death, burst and revive, with the level controller taking part as
 * in play. A hit that uses up the health starts the die animation and sound, the burst hides the
 * ball 1.5 s later, and the level brings it back 2.5 s after the death. At 60 frames a second
 * these fall at frames 90 and 150, which the frame counts in the tests are built around. The level
 * then stays paused until the checkpoint's spawn effect has switched itself off.
 */
#include "characters/BallFixture.h"

namespace balls_test {
namespace {

// The balls and checkpoints all stand at different x, so a position alone tells where a ball came
// back: 10 for near, 30 for far, 0 for red's own start.
struct CharacterHealthPointTest : BallFixture {
  Ball red, blue;
  CheckPoint* near = nullptr;
  CheckPoint* far = nullptr;
  void SetUp() override {
    BallFixture::SetUp();
    Ground();
    near = &MakeCheckPoint({10.0f, 0.5f});
    far = &MakeCheckPoint({30.0f, 0.5f});
    red = MakeBall("Red", {0.0f, 0.5f});
    blue = MakeBall("Blue", {-5.0f, 0.5f});
    Frames(2);
  }
  // Takes one health point; a null checkpoint means the killer has none to offer.
  static void Hit(const Ball& b, CheckPoint* at) { b.controller->Damage(at, {}, 1); }
  // The level's own revive, 2.5 s after the death: frames from the revive
  // until the level takes input again (its spawn effect has ended).
  int ReviveAfterTheLevelsWait(const Ball& b) {
    // Gives -1 when the ball is still dead after 200 frames, well past the 150 expected, and 0
    // when the level already takes input in the frame of the revive.
    if (StepUntil([&b] { return !b.health->IsDie(); }, 200) < 0) return -1;
    if (level->gameState() == GameState::Playing) return 0;
    return StepUntil([this] { return level->gameState() == GameState::Playing; });
  }
};

TEST_F(CharacterHealthPointTest, ABallStartsTheLevelWithMaxHpAndDiesOnTheHitThatUsesThemUp) {
  for (int maxHp : {1, 3}) {
    SCOPED_TRACE(maxHp);
    Ball b = MakeBall("Blue", {50.0f, 0.5f}, maxHp);
    // With maxHp 1 the loop does not run and the first hit kills; with 3, two hits are survived
    // and the third kills.
    for (int hit = 1; hit < maxHp; ++hit) {
      Hit(b, near);
      EXPECT_FALSE(b.health->IsDie()) << "hit " << hit;
    }
    Hit(b, near);
    EXPECT_TRUE(b.health->IsDie());
    engine::Destroy(b.object());
    Frames(1);
  }
}

TEST_F(CharacterHealthPointTest, DeathPlaysTheDieSoundAtOnceAndReportsTheBallThatDied) {
  Hit(blue, near);  // the blue ball is not the one under control in most levels: it names itself
  EXPECT_EQ(blue.playing(), &dieClip);
  EXPECT_TRUE(level->AwaitsRevive(*blue.controller));
  EXPECT_FALSE(level->AwaitsRevive(*red.controller));
  EXPECT_EQ(blue.skeleton->state()->GetCurrent(0).animationName(), "die");
  EXPECT_EQ(red.health->IsDie(), false);
}

TEST_F(CharacterHealthPointTest, TheBallBurstsHalfASecondAfterTheDieAnimationEnds) {
  Hit(red, near);
  const int burst = StepUntil([&] { return red.burst->activeSelf(); });
  EXPECT_NEAR(burst, 90, 1) << "the die animation's 1 s plus 0.5 s";
  EXPECT_FALSE(red.icon->activeSelf()) << "the picture goes with the burst";
  EXPECT_FALSE(red.marker->activeSelf());
}

TEST_F(CharacterHealthPointTest, AFrozenLevelHoldsTheBurst) {
  Hit(red, near);
  // At frame 75 the animation's 60 frames are over and 15 of the 30 waiting frames have passed.
  // The frozen 120 frames must not count, which leaves 15 once time runs again.
  Frames(75);  // the die animation has ended, the burst waits
  engine.time().SetTimeScale(0.0f);
  Frames(120);
  EXPECT_FALSE(red.burst->activeSelf());
  engine.time().SetTimeScale(1.0f);
  EXPECT_NEAR(StepUntil([&] { return red.burst->activeSelf(); }), 15, 1);
}

TEST_F(CharacterHealthPointTest, AHitDuringTheDeathIsIgnoredAndKeepsTheKillersCheckpoint) {
  Hit(red, near);
  Frames(10);
  Hit(red, far);
  // No frame passes between the second hit and this check, so a restarted sound would still be at
  // sample 0.
  EXPECT_GT(red.source->timeSamples(), 0) << "the die sound was not restarted";
  ReviveAfterTheLevelsWait(red);
  EXPECT_NEAR(red.position().x, 10.0f, 1e-4f);
}

TEST_F(CharacterHealthPointTest, ReviveBringsTheBallBackAtTheKillersCheckpointReadyToPlay) {
  MagnetTime(0);
  red.body->SetVelocity({3.0f, 0.0f});
  red.controller->MoveRight(true);
  Hit(red, far);
  // The held direction must not outlive the revive: moveDirection is expected to be None
  // afterwards.
  red.controller->MoveLeft(true);  // a button held through the death
  // Frame 140 lies between the burst at 90 and the revive at 150, so about 10 frames remain.
  Frames(140);
  ASSERT_FALSE(red.icon->activeSelf()) << "burst and hidden before the revive";

  EXPECT_NEAR(StepUntil([&] { return !red.health->IsDie(); }), 10, 1) << "the level revives 2.5 s after the death";
  EXPECT_EQ(level->gameState(), GameState::Pause);
  EXPECT_EQ(red.position(), Vec2(30.0f, 0.5f));
  EXPECT_TRUE(red.icon->activeSelf());
  EXPECT_TRUE(red.marker->activeSelf());
  EXPECT_FALSE(red.magnet->activeSelf()) << "no magnet running";
  EXPECT_EQ(red.movement->moveDirection, MoveDirection::None);
  EXPECT_EQ(red.playing(), &reviveClip);
  EXPECT_EQ(red.skeleton->state()->GetCurrent(0).animationName(), "idle");
  EXPECT_TRUE(far->spawnEffect->activeSelf());
  EXPECT_NEAR(StepUntil([this] { return level->gameState() == GameState::Playing; }), 60, 1)
      << "the level waits for the spawn effect";

  Hit(red, near);
  EXPECT_TRUE(red.health->IsDie()) << "back with maxHp (1)";
}

TEST_F(CharacterHealthPointTest, ReviveKeepsTheBodysVelocity) {
  Hit(red, near);
  Frames(140);
  red.body->SetVelocity({0.0f, -4.0f});  // still falling where it burst
  // Called directly, ahead of the level's own revive, so the velocity can be compared before a
  // physics step changes it.
  red.controller->Revive({});
  EXPECT_EQ(red.velocity(), Vec2(0.0f, -4.0f));
}

TEST_F(CharacterHealthPointTest, ReviveWhileTheMagnetRunsShowsTheFieldAgain) {
  // Thirty seconds outlast the death and the spawn effect, some 3.5 s together, so the magnet is
  // still running at the revive.
  MagnetTime(30);
  red.controller->ActiveMagnetic(true);
  Hit(red, near);
  Frames(140);
  ASSERT_FALSE(red.magnet->activeSelf()) << "hidden with the burst";
  ReviveAfterTheLevelsWait(red);
  EXPECT_TRUE(red.magnet->activeSelf());
}

TEST_F(CharacterHealthPointTest, WithoutACheckpointTheBallComesBackWhereItStartedTheLevel) {
  red.controller->MoveRight(true);
  Frames(60);
  ASSERT_GT(red.position().x, 3.0f);
  Hit(red, nullptr);
  EXPECT_EQ(ReviveAfterTheLevelsWait(red), 0) << "no spawn effect to wait for";
  EXPECT_EQ(red.position(), Vec2(0.0f, 0.5f));
  EXPECT_TRUE(red.icon->activeSelf());
}

TEST_F(CharacterHealthPointTest, ARevivedBallCanDieAgainAndBurstsAgain) {
  Hit(red, near);
  ReviveAfterTheLevelsWait(red);
  // The burst child has nothing that switches it off. Left on, it would end the next StepUntil at
  // once instead of after the second death's 90 frames.
  red.burst->SetActive(false);  // the effect object has played out
  Hit(red, far);
  EXPECT_NEAR(StepUntil([&] { return red.burst->activeSelf(); }), 90, 1);
  ReviveAfterTheLevelsWait(red);
  EXPECT_NEAR(red.position().x, 30.0f, 1e-4f);
}

}  // namespace
}  // namespace balls_test
