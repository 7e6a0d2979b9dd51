/*
 * Drives tweens through the manager on a real engine, in fixed frames, and reads transforms,
 * handles and callback counts between the steps. A tween is made on a target object or component,
 * shaped by chained setters, and then advanced by the frames that follow. The handle kept by a
 * test can outlive the tween, so many checks ask what such a handle still does. Others cover
 * pausing, killing by target, retargeting, and callbacks that change the manager while it is
 * running them.
 */
#include "TweenFixture.h"

namespace tween_test {
namespace {

using engine::Ease;
using engine::Vec3;

// Holds a plain float that tweens reach through a getter and a setter, so tweens can be tied to a
// component other than a transform.
class Fader final : public engine::Component {
  TR_COMPONENT(Fader)

 public:
  float alpha = 1.0f;
};

class TweenManagerTest : public TweenFixture {
 protected:
  // With linear easing the expected value is simply the fraction of time played, which keeps the
  // numbers below easy to check.
  engine::Tween Linear(engine::Transform& t, float x, float seconds) {
    return tweens().LocalMoveX(t, x, seconds).SetEase(Ease::Linear);
  }
};

TEST_F(TweenManagerTest, UnsetEaseIsTheLibraryDefaultOutQuad) {
  engine::Transform& t = MakeObject();
  tweens().LocalMoveX(t, 1.0f, 1.0f);
  Seconds(0.5f);
  // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, where a linear move would give 0.5.
  EXPECT_NEAR(t.localPosition().x, 0.75f, 2e-3f);
}

// The cut-scene freeze: what exists at the pause stops, what is made after runs.
TEST_F(TweenManagerTest, PauseAllPausesOnlyTweensThatExistNow) {
  engine::Transform& old = MakeObject("old");
  engine::Transform& fresh = MakeObject("fresh");
  engine::Tween before = Linear(old, 1.0f, 1.0f);
  Seconds(0.25f);
  tweens().PauseAll();
  engine::Tween after = Linear(fresh, 1.0f, 0.5f);
  Seconds(0.25f);
  EXPECT_NEAR(old.localPosition().x, 0.25f, 1e-3f);
  EXPECT_TRUE(before.IsActive());
  EXPECT_FALSE(before.IsPlaying());
  // The later tween was never paused: 0.25 s of its 0.5 s puts it halfway, while the old one kept
  // the quarter it had before the pause.
  EXPECT_NEAR(fresh.localPosition().x, 0.5f, 1e-3f);
  EXPECT_TRUE(after.IsPlaying());
  tweens().PlayAll();
  Seconds(0.25f);
  EXPECT_NEAR(old.localPosition().x, 0.5f, 1e-3f);
}

// A pause over a cut-scene: going on plays what the second pause stopped, not
// what the freeze before it had stopped.
TEST_F(TweenManagerTest, ASecondPauseAllReturnsOnlyWhatWasPlayingAndPlayResumesExactlyThat) {
  engine::Transform& level = MakeObject("level");
  engine::Transform& cutScene = MakeObject("cutScene");
  engine::Tween frozen = Linear(level, 1.0f, 1.0f);
  Seconds(0.25f);
  EXPECT_EQ(tweens().PauseAll().size(), 1u);
  engine::Tween shown = Linear(cutScene, 1.0f, 1.0f);
  Seconds(0.25f);
  // The frozen tween is already paused, so this call reports just the one it stopped itself.
  // Passing that list to Play is what leaves the level frozen further down.
  const std::vector<engine::TweenControl> stopped = tweens().PauseAll();
  ASSERT_EQ(stopped.size(), 1u);
  EXPECT_TRUE(stopped.front() == shown);
  Seconds(0.25f);
  EXPECT_NEAR(cutScene.localPosition().x, 0.25f, 1e-3f) << "both stand still";
  tweens().Play(stopped);
  Seconds(0.25f);
  EXPECT_NEAR(cutScene.localPosition().x, 0.5f, 1e-3f);
  EXPECT_NEAR(level.localPosition().x, 0.25f, 1e-3f);
  EXPECT_FALSE(frozen.IsPlaying());
}

TEST_F(TweenManagerTest, IgnoreTimeScaleRunsWhileTheGameIsFrozen) {
  engine::Transform& game = MakeObject("game");
  engine::Transform& popup = MakeObject("popup");
  engine_.time().SetTimeScale(0.0f);
  engine::Tween scaled = Linear(game, 1.0f, 0.5f);
  engine::Tween unscaled = Linear(popup, 1.0f, 0.5f).SetUpdate(true);
  // 0.6 s of real frames is enough to finish a 0.5 s tween that ignores the time scale, while the
  // scaled one receives no time and stays active at its start.
  Seconds(0.6f);
  EXPECT_EQ(game.localPosition().x, 0.0f);
  EXPECT_TRUE(scaled.IsActive());
  EXPECT_EQ(popup.localPosition().x, 1.0f);
  EXPECT_FALSE(unscaled.IsActive());
  engine_.time().SetTimeScale(0.5f);
  Seconds(0.5f);
  // Half a second at scale 0.5 is 0.25 s of game time, half of the 0.5 s move.
  EXPECT_NEAR(game.localPosition().x, 0.5f, 1e-3f);
}

// The name becomes the suffix of the generated test, and complete is handed to Kill as its second
// argument.
struct KillCase {
  const char* name;
  bool complete;
};

class TweenKillByTarget : public TweenManagerTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKillByTarget, StopsEveryTweenOfTheTargetAndNoOther) {
  const bool complete = GetParam().complete;
  engine::Transform& a = MakeObject("a");
  engine::Transform& b = MakeObject("b");
  int completes = 0;
  Linear(a, 2.0f, 1.0f).OnComplete([&] { ++completes; });
  tweens().Scale(a, 3.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  engine::Tween other = Linear(b, 2.0f, 1.0f);
  engine::Sequence seq = tweens().CreateSequence();
  // Each target also gets a tween nested in a sequence, so killing a has to reach into the
  // sequence without taking b's part or the sequence itself with it.
  seq.Append(tweens().LocalMoveY(a, 1.0f, 1.0f)).Join(tweens().LocalMoveY(b, 1.0f, 1.0f));
  Seconds(0.25f);
  const Vec3 pos = a.localPosition();
  const Vec3 scale = a.localScale();

  // The x move, the scale and the nested y move make three; the sequence does not add to the
  // count.
  EXPECT_EQ(tweens().TweensOf(a), 3);
  EXPECT_EQ(tweens().Kill(a, complete), 3);
  Seconds(0.25f);

  EXPECT_FALSE(tweens().IsTweening(a));
  EXPECT_EQ(a.localPosition().y, pos.y);  // nested: only removed, never completed
  if (complete) {
    EXPECT_EQ(a.localPosition().x, 2.0f);
    EXPECT_EQ(a.localScale(), (Vec3{3.0f, 3.0f, 3.0f}));
    EXPECT_EQ(completes, 2);
  } else {
    EXPECT_EQ(a.localPosition().x, pos.x);
    EXPECT_EQ(a.localScale(), scale);
    EXPECT_EQ(completes, 0);
  }
  // After 0.5 s in total, b is halfway to 2, so the kill did not disturb its own tween.
  EXPECT_NEAR(b.localPosition().x, 1.0f, 1e-3f);
  EXPECT_TRUE(other.IsActive());
  EXPECT_TRUE(seq.IsActive());
  // The joined y move has the default OutQuad ease and should be near 0.75 by now, which shows
  // that the sequence kept playing.
  EXPECT_GT(b.localPosition().y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(TweenKillModes, TweenKillByTarget,
                         ::testing::Values(KillCase{"WhereItIs", false}, KillCase{"Completed", true}),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return info.param.name; });

TEST_F(TweenManagerTest, KillByTargetReachesValueTweensOfAComponent) {
  Fader& fader = scene().CreateGameObject("f").AddComponent<Fader>();
  engine::Tween fade = tweens().Fade(
      fader, [&] { return fader.alpha; }, [&](float a) { fader.alpha = a; }, 0.0f, 1.0f);
  Frames(2);
  EXPECT_TRUE(tweens().IsTweening(fader));
  // The tween belongs to the component it was made for. Asking for the transform of the same
  // object does not find it.
  EXPECT_FALSE(tweens().IsTweening(fader.transform()));
  tweens().Kill(fader);
  EXPECT_FALSE(fade.IsActive());
}

// A destroyed object's tweens stop touching it (the setter would write freed
// memory) and die without callbacks; a sequence holding one carries on.
TEST_F(TweenManagerTest, TweensDieSilentlyWithTheirTarget) {
  engine::GameObject& doomed = scene().CreateGameObject("doomed");
  Fader& fader = doomed.AddComponent<Fader>();
  engine::Transform& survivor = MakeObject("survivor");
  int completes = 0;
  engine::Tween move = tweens().Move(doomed.transform(), Vec3{5.0f, 0.0f}, 1.0f).OnComplete([&] { ++completes; });
  engine::Tween fade = tweens()
                           .Fade(fader, [&] { return fader.alpha; }, [&](float a) { fader.alpha = a; }, 0.0f, 1.0f)
                           .OnComplete([&] { ++completes; });
  engine::Sequence seq = tweens().CreateSequence();
  // Both steps share one time slot, one on the doomed object and one on the survivor. Losing the
  // first must neither end the sequence nor stop its own OnComplete from firing.
  seq.Append(Linear(doomed.transform(), 1.0f, 0.5f)).Join(Linear(survivor, 1.0f, 0.5f)).OnComplete(Log("seq done"));
  Seconds(0.25f);
  engine::Destroy(doomed);
  Frames(2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(seq.IsActive());
  Seconds(0.3f);
  EXPECT_EQ(survivor.localPosition().x, 1.0f);
  EXPECT_EQ(log_, (Events{"seq done"}));
  EXPECT_EQ(tweens().ActiveCount(), 0);
}

// The coin magnet: every update shortens the remaining time by what was
// played and retargets the tween on the moving magnet from where the coin is.
TEST_F(TweenManagerTest, ChangeEndValueHomesOntoAMovingTarget) {
  engine::Transform& coin = MakeObject("coin");
  engine::Transform& magnet = MakeObject("magnet");
  magnet.SetPosition(Vec3{4.0f, 1.0f});
  const Vec3 velocity{3.0f, 1.0f};
  float remaining = 0.5f;
  bool arrived = false;
  engine::Tween homing = tweens().Move(coin, magnet.position(), remaining);
  homing
      .OnUpdate([&] {
        // Each retarget with the last argument true starts the played time again from zero, so
        // Elapsed is only what ran since the previous retarget. Were it to add up over the whole
        // flight, remaining would shrink by 1, 2, 3 frames and so on, and the coin would arrive
        // far earlier than frame 30.
        remaining -= homing.Elapsed();
        // On the last update nothing remains, and the tween is left to finish by itself. The check
        // also keeps a negative duration out of the call, which has a meaning of its own: the next
        // test passes -1 to keep the old duration.
        if (remaining > 0.0f) homing.ChangeEndValue(magnet.position(), remaining, true);
      })
      .OnComplete([&] { arrived = true; });
  int frames = 0;
  // The cap ends the loop after 120 frames if the coin never arrives, so a failure is reported
  // instead of hanging.
  for (; !arrived && frames < 120; ++frames) {
    magnet.SetPosition(magnet.position() + velocity * kFrame);
    Frames(1);
  }
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(frames, 30, 1);
  // At most the magnet's last frame of motion behind it.
  EXPECT_LE(Vec3::Distance(coin.position(), magnet.position()), velocity.Length() * kFrame + 1e-4f);
}

TEST_F(TweenManagerTest, ChangeEndValueWithoutSnapKeepsStartAndPlayhead) {
  engine::Transform& t = MakeObject();
  engine::Tween tween = Linear(t, 1.0f, 1.0f);
  Seconds(0.5f);
  tween.ChangeEndValue(3.0f, -1.0f, false);
  EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-3f);
  Seconds(0.25f);
  // Start 0 and duration 1 s are kept, so at 0.75 s the new end gives 3 * 0.75 = 2.25. Starting
  // again from the 0.5 reached at the change would give a different value.
  EXPECT_NEAR(t.localPosition().x, 2.25f, 1e-2f);
  Seconds(0.3f);
  EXPECT_EQ(t.localPosition().x, 3.0f);
  tween.ChangeEndValue(Vec3{}, 1.0f);  // wrong value type for an x move: ignored, and the tween is gone anyway
}

TEST_F(TweenManagerTest, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
  engine::Transform& t = MakeObject();
  engine::Tween tween = Linear(t, 1.0f, 0.5f).SetDelay(0.5f).OnStart(Log("start"));
  Seconds(0.25f);
  EXPECT_TRUE(log_.empty());
  t.SetLocalPosition(Vec3{-1.0f, 0.0f});  // moved during the delay
  Seconds(0.5f);
  EXPECT_EQ(log_, (Events{"start"}));
  EXPECT_NEAR(t.localPosition().x, 0.0f, 1e-2f);  // halfway from -1
  // The delay is not counted: 0.75 s have passed since the tween was made, and 0.5 s of them were
  // spent waiting.
  EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-3f);
}

TEST_F(TweenManagerTest, FromAndRelativeShapeTheStart) {
  engine::Transform& a = MakeObject("a");
  engine::Transform& b = MakeObject("b");
  b.SetLocalPosition(Vec3{3.0f, 3.0f});
  // From replaces the start and leaves the end alone, so x runs from 5 to 1 and stands at 5 - 4 *
  // 0.25 = 4 after a quarter second.
  Linear(a, 1.0f, 1.0f).From(5.0f);
  // A relative end is added to the start value: (3, 3) plus (1, 2) ends at (4, 5).
  tweens().LocalMove(b, Vec3{1.0f, 2.0f}, 0.5f).SetRelative();
  Seconds(0.25f);
  EXPECT_NEAR(a.localPosition().x, 4.0f, 1e-3f);
  Seconds(1.0f);
  EXPECT_EQ(a.localPosition().x, 1.0f);
  EXPECT_EQ(b.localPosition(), (Vec3{4.0f, 5.0f, 0.0f}));
}

TEST_F(TweenManagerTest, ElapsedAndDurationCountRunsButNotTheDelay) {
  engine::Transform& t = MakeObject();
  engine::Tween tween = Linear(t, 1.0f, 0.5f).SetLoops(3).SetDelay(0.2f);
  EXPECT_FLOAT_EQ(tween.Duration(), 1.5f);
  // Passing false asks for a single run: 0.5 s here, against 3 * 0.5 = 1.5 s for all the loops.
  EXPECT_FLOAT_EQ(tween.Duration(false), 0.5f);
  Seconds(0.8f);
  // 0.8 s less the 0.2 s delay is 0.6 s of play, which is one full run and 0.1 s of the second.
  EXPECT_NEAR(tween.Elapsed(), 0.6f, 1e-3f);
  EXPECT_NEAR(tween.Elapsed(false), 0.1f, 1e-3f);
}

class TweenHandles : public TweenManagerTest {};

TEST_F(TweenHandles, StaleHandlesDoNothingEvenWhenTheSlotIsReused) {
  engine::Transform& t = MakeObject();
  engine::Tween first = Linear(t, 1.0f, 0.1f);
  Seconds(0.2f);
  EXPECT_FALSE(first.IsActive());
  // The finished tween's slot may now hold this one, so a stale handle has to be told apart by
  // more than its slot. Otherwise the calls on first would kill, complete or pause second.
  engine::Tween second = Linear(t, 2.0f, 1.0f);
  first.Kill();
  first.Complete();
  first.SetLoops(-1).SetEase(Ease::InBack).Pause();
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_EQ(first.Elapsed(), 0.0f);
  EXPECT_EQ(first.Duration(), 0.0f);

  engine::Tween none;
  none.Kill(true);
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(none == second);
}

// Between two frames nothing runs a pass, yet the dead slots of a burst of
// kills are dropped and reused then; live tweens and stale handles must not notice.
TEST_F(TweenHandles, ABurstOfKillsBetweenFramesLeavesLiveTweensAndStaleHandlesAlone) {
  engine::Transform& a = MakeObject("a");
  engine::Transform& b = MakeObject("b");
  engine::Tween before = Linear(b, 1.0f, 0.5f);
  engine::Tween firstKilled;
  engine::Tween middle;
  // Each pass makes a tween on a and kills it at once, so 2000 dead ones come up with no frame
  // between them. The tweens on b, one from before the burst and one from its middle, must stay
  // reachable through their handles.
  for (int i = 0; i < 2000; ++i) {
    engine::Tween t = Linear(a, static_cast<float>(i), 1.0f);
    if (i == 0) firstKilled = t;
    if (i == 1000) middle = tweens().LocalMoveY(b, 5.0f, 1.0f).SetEase(Ease::Linear);
    tweens().Kill(a);
  }
  engine::Tween last = Linear(a, 3.0f, 1.0f);
  EXPECT_FALSE(firstKilled.IsActive());
  firstKilled.Complete();  // a stale handle, whatever slot it now names
  EXPECT_EQ(tweens().TweensOf(a), 1);
  EXPECT_EQ(tweens().TweensOf(b), 2);
  EXPECT_EQ(tweens().ActiveCount(), 3);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(b.localPosition().x, 1.0f) << "the tween from before the burst ran to its end";
  EXPECT_FLOAT_EQ(b.localPosition().y, 5.0f);
  EXPECT_FLOAT_EQ(a.localPosition().x, 3.0f);
  EXPECT_FALSE(before.IsActive() || middle.IsActive() || last.IsActive());
}

class TweenCallbacks : public TweenManagerTest {};

TEST_F(TweenCallbacks, KillingEverythingFromAnUpdateIsSafe) {
  engine::Transform& a = MakeObject("a");
  engine::Transform& b = MakeObject("b");
  // KillAll runs while the manager is still in its update for this frame. The tween on b was made
  // later and must not be advanced afterwards, which is why b stays at exactly 0.
  Linear(a, 1.0f, 1.0f).OnUpdate([&] { tweens().KillAll(); });
  engine::Tween later = Linear(b, 1.0f, 1.0f);
  Frames(2);
  EXPECT_EQ(tweens().ActiveCount(), 0);
  EXPECT_EQ(b.localPosition().x, 0.0f);
  EXPECT_FALSE(later.IsActive());
}

TEST_F(TweenCallbacks, ATweenMadeInACallbackStartsOnTheNextFrame) {
  engine::Transform& t = MakeObject();
  engine::Tween second;
  engine::Tween first = Linear(t, 1.0f, 0.1f).OnComplete([&] { second = Linear(t, 2.0f, 0.1f); });
  while (first.IsActive()) Frames(1);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(t.localPosition().x, 1.0f);
  Frames(1);
  // The second move covers 1 unit in 0.1 s, so its first frame adds (1/60) / 0.1, about 0.167. The
  // exact 1.0 above shows that it got no time in the frame that made it.
  EXPECT_NEAR(t.localPosition().x, 1.0f + kFrame / 0.1f, 1e-4f);
}

TEST_F(TweenCallbacks, KillingItselfOnStartStopsBeforeAnyUpdate) {
  engine::Transform& t = MakeObject();
  int updates = 0;
  engine::Tween tween = Linear(t, 1.0f, 1.0f);
  // The update and complete callbacks share one counter, so a zero proves that neither ran. The
  // position also stays at 0, as the kill takes effect before the first value is written.
  tween.OnStart([&] { tween.Kill(); }).OnUpdate([&] { ++updates; }).OnComplete([&] { ++updates; });
  Frames(3);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(t.localPosition().x, 0.0f);
}

TEST_F(TweenCallbacks, CompletingTheTargetFromItsOwnOnCompleteFiresOnce) {
  engine::Transform& t = MakeObject();
  int completes = 0;
  engine::Tween tween = Linear(t, 1.0f, 1.0f);
  // The tween is already inactive when its OnComplete runs, so Kill with complete set finds
  // nothing left on the target. Without that order the callback would call itself again.
  tween.OnComplete([&] {
    ++completes;
    EXPECT_FALSE(tween.IsActive());
    tweens().Kill(t, true);
  });
  tween.Complete();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(TweenCallbacks, CompletingItselfFromOnUpdateDoesNotRecurse) {
  engine::Transform& t = MakeObject();
  int updates = 0;
  int completes = 0;
  engine::Tween tween = Linear(t, 1.0f, 1.0f);
  // Complete jumps to the end and fires this same callback once more from within itself. The inner
  // Complete must then do nothing, or the two would call each other without end.
  tween.OnUpdate([&] {
    ++updates;
    tween.Complete();
  }).OnComplete([&] { ++completes; });
  Frames(2);
  EXPECT_EQ(updates, 2);  // the frame's update, then the one of the jump to the end
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(t.localPosition().x, 1.0f);
}

}  // namespace
}  // namespace tween_test
