/*
 * Checks the revive sequence of a checkpoint: a start callback, then a spawn effect, then a finish
 * callback once the effect is no longer active. A helper component switches the effect off after a
 * set number of frames, and a journal records the callbacks with the frame of the finish. The wait
 * depends on the effect's state and not on scaled game time.
 */
#include "level/CheckPoint.h"
#include "level/LevelFixture.h"

namespace level_test {
namespace {

struct CheckPointTest : LevelFixture {
  CheckPoint* checkPoint = nullptr;
  SwitchOffAfter* effect = nullptr;
  std::vector<std::string> journal;

  void SetUp() override {
    checkPoint = &Place<CheckPoint>("CheckPoint");
    engine::GameObject& spawn = Object("Spawn", &checkPoint->gameObject());
    effect = &spawn.AddComponent<SwitchOffAfter>();
    // The effect is off at first, so its active state after a revive shows that the checkpoint
    // switched it on.
    spawn.SetActive(false);
    checkPoint->spawnEffect = &spawn;
  }
  void Revive() {
    checkPoint->StartSpawnEffect(
        [this] {
          // The reference is tested first because one test destroys the effect and then revives
          // again.
          const bool effectOn = checkPoint->spawnEffect && checkPoint->spawnEffect->activeSelf();
          journal.push_back(effectOn ? "start, effect on" : "start");
        },
        [this] { journal.push_back("finish at " + std::to_string(frame())); });
  }
};

TEST_F(CheckPointTest, StartRunsAtOnceThenTheEffectPlaysAndFinishFollowsItsEnd) {
  Revive();
  EXPECT_EQ(journal, (std::vector<std::string>{"start"})) << "start comes before the effect is switched on";
  EXPECT_TRUE(checkPoint->spawnEffect->activeSelf());
  Frames(59);
  EXPECT_EQ(journal.size(), 1u);
  // Frames 60 and 61 run here. The effect goes off in frame 60 and the finish is noted in that
  // same frame.
  Frames(2);
  ASSERT_EQ(effect->switchedOffAt, 60);
  EXPECT_EQ(journal.back(), "finish at 60") << "the first frame that finds the effect off";
}

TEST_F(CheckPointTest, TheWaitRunsWhileTheLevelIsFrozen) {
  engine.time().SetTimeScale(0.0f);
  Revive();
  Frames(61);
  EXPECT_EQ(journal.back(), "finish at 60");
}

TEST_F(CheckPointTest, AnEffectThatNeverEndsKeepsTheReviveWaiting) {
  // Far beyond the 600 frames stepped below, so the effect cannot end during the test.
  effect->frames = 1000000;
  Revive();
  Frames(600);
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(CheckPointTest, AnEffectThatRemovesItselfOrNoEffectAtAllEndsTheWait) {
  Revive();
  Frames(10);
  engine::Destroy(*checkPoint->spawnEffect);
  Frames(2);
  EXPECT_EQ(journal.back(), "finish at 11");

  journal.clear();
  Revive();  // the effect is gone now
  EXPECT_EQ(journal.front(), "start");
  Frames(1);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(CheckPointTest, EachReviveReplaysTheEffect) {
  Revive();
  Frames(61);
  Revive();
  EXPECT_TRUE(checkPoint->spawnEffect->activeSelf());
  // The second start comes at frame 61, so 60 more frames bring the finish at 121.
  Frames(60);
  EXPECT_EQ(journal.back(), "finish at 121") << "60 frames after the second start";
}

}  // namespace
}  // namespace level_test
