/*
 * Checks how repeated runs of a tween change its path, its end and its reported times. The three
 * loop types share a table and two tests, one with a finite count and one without end. Separate
 * tests cover a relative spin that is killed while turning and a loop count of zero.
 */
#include "TweenFixture.h"

namespace tween_test {
namespace {

using engine::Ease;
using engine::LoopType;

// At 0.8 s the second run is 0.3 / 0.5 = 0.6 done. Restart gives 0.6 again, Yoyo runs back to 1 -
// 0.6 = 0.4, and Incremental adds the first run's distance for 1.6.
struct LoopCase {
  LoopType type;
  const char* name;
  float secondRun;  // x at 0.8 s: 0.3 s into the second run
  float final;      // x after both runs
};

// A 0 -> 1 move over 0.5 s, linear, two runs.
const LoopCase kLoops[] = {
    {LoopType::Restart, "Restart", 0.6f, 1.0f},
    {LoopType::Yoyo, "Yoyo", 0.4f, 0.0f},
    {LoopType::Incremental, "Incremental", 1.6f, 2.0f},
};

class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

// The steps add up to 1.05 s, just past the two runs of 0.5 s. The final position is compared
// exactly, and OnComplete must fire once for the whole tween, not once per run.
TEST_P(TweenLoops, EachKindShapesTheSecondRunAndTheEnd) {
  const LoopCase& c = GetParam();
  engine::Transform& t = MakeObject();
  int completes = 0;
  engine::Tween tween = tweens()
                            .LocalMoveX(t, 1.0f, 0.5f)
                            .SetEase(Ease::Linear)
                            .SetLoops(2, c.type)
                            .OnComplete([&] { ++completes; });
  Seconds(0.2f);
  EXPECT_NEAR(t.localPosition().x, 0.4f, 1e-3f) << "first run";
  Seconds(0.6f);
  EXPECT_NEAR(t.localPosition().x, c.secondRun, 1e-3f) << "second run";
  EXPECT_TRUE(tween.IsActive());
  Seconds(0.25f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(t.localPosition().x, c.final);
  EXPECT_EQ(completes, 1);
}

TEST_P(TweenLoops, EndlessLoopsNeverComplete) {
  const LoopCase& c = GetParam();
  engine::Transform& t = MakeObject();
  bool completed = false;
  engine::Tween tween =
      tweens().LocalMoveY(t, 1.0f, 0.5f).SetLoops(-1, c.type).OnComplete([&] { completed = true; });
  Seconds(10.0f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(completed);
  // Duration covers all runs, so it is infinite here, while Elapsed still counts the 10 s played.
  // Elapsed(false) is the time within the current run and stays below 0.5.
  EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
  EXPECT_NEAR(tween.Elapsed(), 10.0f, 1e-3f);
  EXPECT_LT(tween.Elapsed(false), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(TweenLoopKinds, TweenLoops, ::testing::ValuesIn(kLoops),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

class TweenLoopsRolling : public TweenFixture {};

// The ball's icon spins by a relative turn per run, each run carrying on from
// the last, until its tweens are killed, where it stays.
TEST_F(TweenLoopsRolling, IncrementalRelativeSpinKeepsTurningUntilKilled) {
  engine::Transform& icon = MakeObject("icon");
  icon.SetLocalRotation(30.0f);
  tweens()
      .LocalRotate(icon, 360.0f, 0.5f, engine::RotateMode::LocalAxisAdd)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
  // 1.25 s is two and a half runs, so the icon has turned 2.5 * 360 = 900 degrees beyond its start
  // of 30. The angle is not wrapped back into one turn.
  Seconds(1.25f);
  EXPECT_NEAR(icon.localRotation(), 30.0f + 900.0f, 0.05f);
  EXPECT_EQ(tweens().Kill(icon), 1);
  const float stopped = icon.localRotation();
  Frames(10);
  EXPECT_EQ(icon.localRotation(), stopped);
}

// Yoyo makes the difference visible: a second run would bring x back to 0, but it ends at 1.
TEST_F(TweenLoopsRolling, ALoopCountOfZeroPlaysOnce) {
  engine::Transform& t = MakeObject();
  engine::Tween tween = tweens().LocalMoveX(t, 1.0f, 0.25f).SetLoops(0, LoopType::Yoyo);
  EXPECT_EQ(tween.Duration(), 0.25f);
  Seconds(0.3f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(t.localPosition().x, 1.0f);
}

}  // namespace
}  // namespace tween_test
