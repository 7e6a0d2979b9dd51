/*
 * Checks how sequences place tweens, pauses and callbacks on one timeline and play them back.
 * Items are added before the sequence runs, and from then on the sequence alone drives them,
 * through loops, reversed runs and nesting. Most tests step to a chosen time and compare positions
 * with linear fractions, or compare the shared log with the expected order of callbacks. The rest
 * cover ownership, refused items, and completing early.
 */
#include "TweenFixture.h"

namespace tween_test {
namespace {

using engine::Ease;
using engine::LoopType;

class TweenSequence : public TweenFixture {
 protected:
  // Logs the name with "start" and "done" around the move, so the log shows when the sequence
  // entered and left each step.
  engine::Tween MoveX(engine::Transform& t, float x, float seconds, const std::string& name) {
    return tweens().LocalMoveX(t, x, seconds).SetEase(Ease::Linear).OnStart(Log(name + " start")).OnComplete(
        Log(name + " done"));
  }
};

// x and y move together for 0.5 s, a 0.25 s pause, a callback, then x moves on
// from where the first move left it.
TEST_F(TweenSequence, AppendJoinIntervalAndCallbackRunInOrder) {
  engine::Transform& t = MakeObject();
  engine::Sequence seq = tweens().CreateSequence();
  seq.Append(MoveX(t, 1.0f, 0.5f, "x"))
      .Join(tweens().LocalMoveY(t, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete(Log("y done")))
      .AppendInterval(0.25f)
      .AppendCallback(Log("callback"))
      .Append(MoveX(t, 3.0f, 0.5f, "x2"))
      .OnStart(Log("seq start"))
      .OnComplete(Log("seq done"))
      .Play();
  // The joined y move shares the slot of the first x move and adds no time: 0.5 + 0.25 + 0.5 =
  // 1.25 s.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

  Seconds(0.25f);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
  EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-3f);
  Seconds(0.48f);  // 0.73 s: inside the interval
  EXPECT_EQ(log_, (Events{"seq start", "x start", "x done", "y done"}));
  Seconds(0.04f);  // 0.77 s
  EXPECT_EQ(log_, (Events{"seq start", "x start", "x done", "y done", "callback", "x2 start"}));
  Seconds(0.23f);  // 1.0 s: the second move starts from the first one's end
  // The second move is halfway through its 0.5 s, between the 1 left by the first move and its end
  // at 3.
  EXPECT_NEAR(t.localPosition().x, 2.0f, 1e-3f);
  Seconds(0.3f);
  EXPECT_EQ(log_, (Events{"seq start", "x start", "x done", "y done", "callback", "x2 start", "x2 done",
                                "seq done"}));
  EXPECT_EQ(t.localPosition().x, 3.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, InsertAndPrependPlaceItemsOnTheTimeline) {
  engine::Transform& a = MakeObject("a");
  engine::Transform& b = MakeObject("b");
  engine::Sequence seq = tweens().CreateSequence();
  seq.Append(MoveX(a, 1.0f, 0.5f, "a"))
      .Insert(0.2f, MoveX(b, 1.0f, 0.2f, "b"))
      .Prepend(tweens().LocalMoveY(a, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete(Log("prepended done")));
  // Insert at 0.2 s lasts until 0.4 s and fits within a's 0.5 s, so only the prepended 0.5 s
  // lengthens the sequence. It shifts a to 0.5 s and b to 0.7 s.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
  Seconds(0.6f);
  EXPECT_NEAR(a.localPosition().x, 0.2f, 1e-3f);  // a was pushed back by 0.5 s
  EXPECT_EQ(b.localPosition().x, 0.0f);  // b was pushed back to 0.7 s
  Seconds(0.5f);
  EXPECT_EQ(log_, (Events{"prepended done", "a start", "b start", "b done", "a done"}));
}

// Items placed out of time order run in time order; those at one time in the
// order they were placed.
TEST_F(TweenSequence, ItemsRunInTimeOrderAndTiesInPlacementOrder) {
  engine::Sequence seq = tweens().CreateSequence();
  seq.InsertCallback(0.3f, Log("c1"))
      .InsertCallback(0.1f, Log("a1"))
      .InsertCallback(0.3f, Log("c2"))
      .InsertCallback(0.2f, Log("b"))
      .InsertCallback(0.1f, Log("a2"))
      .InsertCallback(0.3f, Log("c3"));
  Seconds(0.5f);
  // Three callbacks share 0.3 s and two share 0.1 s, so ordering by time must be stable or the
  // ties could swap.
  EXPECT_EQ(log_, (Events{"a1", "a2", "b", "c1", "c2", "c3"}));
}

TEST_F(TweenSequence, RestartLoopsReplayFromTheStartAndRefireCallbacks) {
  engine::Transform& t = MakeObject();
  int calls = 0;
  engine::Sequence seq = tweens().CreateSequence();
  seq.AppendCallback([&] { ++calls; })
      .Append(tweens().LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear))
      .Append(tweens().LocalMoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Restart);
  Seconds(1.25f);  // 0.25 s into the second run
  // The second run begins from x = 0 again, not from the 2 where the first run ended, and is
  // halfway through its first move. The callback at time zero has fired once per run.
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
  EXPECT_EQ(calls, 2);
  Seconds(0.8f);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(t.localPosition().x, 2.0f);
}

TEST_F(TweenSequence, YoyoLoopsPlayTheTimelineBackwards) {
  engine::Transform& t = MakeObject();
  engine::Sequence seq = tweens().CreateSequence();
  seq.Append(tweens().LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear))
      .Append(tweens().LocalMoveY(t, 1.0f, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // On the way back the timeline position is 2 s minus the time played, so 1.25 s stands for 0.75
  // s and the later 1.75 s for 0.25 s.
  Seconds(1.25f);  // backwards, 0.25 s in: y halfway back, x not yet moving
  EXPECT_EQ(t.localPosition().x, 1.0f);
  EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-3f);
  Seconds(0.5f);  // y back at its start, x halfway back
  EXPECT_EQ(t.localPosition().y, 0.0f);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
  Seconds(0.3f);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(t.localPosition().x, 0.0f);
}

TEST_F(TweenSequence, EmptySequenceCompletesAsSoonAsPlayed) {
  bool done = false;
  engine::Sequence seq = tweens().CreateSequence();
  // No frame is stepped before the checks: with nothing on the timeline, Play itself completes the
  // sequence and fires OnComplete before it returns.
  seq.OnComplete([&] { done = true; }).Play();
  EXPECT_TRUE(done);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, OwnsItsTweens) {
  engine::Transform& t = MakeObject();
  engine::Tween move = tweens().LocalMoveX(t, 1.0f, 1.0f);
  engine::Sequence seq = tweens().CreateSequence();
  seq.Append(move).Pause();
  move.Play();  // a nested tween follows its sequence
  Seconds(0.5f);
  EXPECT_EQ(t.localPosition().x, 0.0f);
  EXPECT_FALSE(move.IsPlaying());
  // Killing the sequence ends the tweens it holds as well, so the handle to the nested move goes
  // stale with it.
  seq.Kill();
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenSequence, RefusesRunningTweensAndCycles) {
  engine::Transform& t = MakeObject();
  engine::Tween running = tweens().LocalMoveX(t, 1.0f, 1.0f);
  Frames(1);
  engine::Sequence outer = tweens().CreateSequence();
  engine::Sequence inner = tweens().CreateSequence();
  inner.AppendInterval(0.5f);
  // Only inner is accepted here. The running tween has already started on its own, and a sequence
  // cannot hold itself.
  outer.Append(running).Append(inner).Append(outer);
  // Inner already sits inside outer, so taking outer in would close a cycle. Both durations stay
  // at 0.5 s, which shows that the refused items added no time.
  inner.Append(outer);
  EXPECT_FLOAT_EQ(outer.Duration(), 0.5f);
  EXPECT_FLOAT_EQ(inner.Duration(), 0.5f);
  Seconds(0.3f);
  EXPECT_GT(t.localPosition().x, 0.3f);  // still running on its own
}

TEST_F(TweenSequence, NestedSequencePlaysInsideItsParent) {
  engine::Transform& t = MakeObject();
  engine::Sequence inner = tweens().CreateSequence();
  inner.Append(tweens().LocalMoveX(t, 1.0f, 0.25f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
  engine::Sequence outer = tweens().CreateSequence();
  outer.AppendInterval(0.25f).Append(inner).AppendCallback(Log("after inner"));
  // Inner's loops count towards its length: 0.25 s of pause plus 2 * 0.25 s makes 0.75 s.
  EXPECT_FLOAT_EQ(outer.Duration(), 0.75f);
  Seconds(0.35f);
  // Inner has played 0.1 s of a 0.25 s run, which gives 0.4. At 0.65 s it is 0.15 s into the
  // return, and 1 - 0.6 gives 0.4 again.
  EXPECT_NEAR(t.localPosition().x, 0.4f, 1e-3f);
  Seconds(0.3f);
  EXPECT_NEAR(t.localPosition().x, 0.4f, 1e-3f);  // on its way back
  Seconds(0.15f);
  EXPECT_EQ(log_, (Events{"after inner"}));
  EXPECT_EQ(t.localPosition().x, 0.0f);
}

TEST_F(TweenSequence, CompleteRunsTheRestOfTheTimeline) {
  engine::Transform& t = MakeObject();
  engine::Sequence seq = tweens().CreateSequence();
  seq.Append(tweens().LocalMoveX(t, 1.0f, 1.0f))
      .AppendCallback(Log("callback"))
      .Append(tweens().LocalMoveY(t, 2.0f, 1.0f))
      .OnComplete(Log("seq done"));
  Frames(3);
  // Just three frames have passed, so the callback and the whole y move are still ahead.
  // Completing has to run them in timeline order, with the sequence's own OnComplete last.
  seq.Complete();
  EXPECT_EQ(log_, (Events{"callback", "seq done"}));
  EXPECT_EQ(t.localPosition(), (engine::Vec3{1.0f, 2.0f, 0.0f}));
}

}  // namespace
}  // namespace tween_test
