/*
 * Checks when routines step, pause and end by running small coroutines in a real engine and
 * comparing what they wrote with an exact list. A coroutine notes its name with the current frame
 * number, and the fixture steps the engine to chosen frames, so one list shows both order and
 * timing. Freed coroutine frames are counted too, which tells a routine that has merely stopped
 * stepping from one that is gone. Two parameterised suites cover the kinds of wait and the ways an
 * owner can end its routines; single tests cover the rest.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/routines/RoutineWait.h"
#include "support/CoroutineJournal.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;
using engine::RoutineWait;
using testsupport::FrameMark;
using testsupport::Journal;
using testsupport::Notes;

std::string At(const std::string& name, uint64_t frame) { return name + "@" + std::to_string(frame); }

// Its member coroutines are the routines under test; each notes "name@frame".
class Stepper final : public engine::Component {
  TR_COMPONENT(Stepper)

 public:
  explicit Stepper(Journal* j) : journal(j) {}

  Routine Ticks(std::string name) {
    // As a local of the coroutine, the mark lives in the coroutine frame and is destroyed with it,
    // however the routine ends. The framesFreed checks depend on that.
    FrameMark mark(journal);
    for (;;) {
      Note(name);
      co_await RoutineWait::NextFrame();
    }
  }
  Routine WaitThenNote(RoutineWait wait, std::string name) {
    FrameMark mark(journal);
    co_await wait;
    Note(name);
  }
  // Takes its handle by pointer because the handle does not exist yet when the coroutine is
  // created. The variable pointed to must stay alive until the routine has read it.
  Routine KillsItself(const RoutineHandle* self) {
    FrameMark mark(journal);
    // The first step runs inside Run, before the caller has stored the returned handle, so *self
    // may be read only after this wait.
    co_await RoutineWait::NextFrame();
    engine().routines().Kill(*self);
    Note("killed");  // runs: the kill takes effect at the next wait
    co_await RoutineWait::NextFrame();
    Note("never");
  }

  void Note(const std::string& name) { journal->notes.push_back(At(name, engine().time().frameCount())); }

  // Lets a test run code from within the engine's update; left empty, Update does nothing.
  std::function<void(Stepper&)> onUpdate;
  Journal* journal;

 protected:
  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
};

// The safe shape for code that is not a component member: a free function taking everything by value.
Routine FreeTicks(Journal* journal, const engine::Time* time, std::string name) {
  FrameMark mark(journal);
  for (;;) {
    journal->notes.push_back(At(name, time->frameCount()));
    co_await RoutineWait::NextFrame();
  }
}

// A struct, so that the lambdas in EndCase can reach its members from outside. Members are built
// in the order declared, and each needs the ones above it: root needs the engine's scene, object
// needs root as its parent, stepper needs object and the journal.
struct RoutineTest : ::testing::Test {
  engine::Scene& scene() { return engine.scenes().activeScene(); }
  engine::RoutineScheduler& routines() { return engine.routines(); }
  uint64_t frame() { return engine.time().frameCount(); }
  // The target is an absolute frame number, not a count of steps; one already reached steps
  // nothing.
  void StepTo(uint64_t target) {
    while (frame() < target) engine.Step();
  }

  Journal journal;  // before the engine: its teardown frees frames that write here
  engine::Engine engine;
  engine::GameObject& root = scene().CreateGameObject("root");
  engine::GameObject& object = scene().CreateGameObject("object", &root.transform());
  Stepper& stepper = object.AddComponent<Stepper>(&journal);
};

// One wait and the frame it should end on. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct WaitCase {
  const char* name;
  RoutineWait wait;
  float timeScale;
  int frames;  // from the start to the step after the wait; 0: not within the horizon
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, StepsOnceTheWaitIsOver) {
  const WaitCase& c = GetParam();
  // Starting away from frame 0 keeps a count from the start of the wait distinct from an absolute
  // frame number.
  StepTo(10);
  engine.time().SetTimeScale(c.timeScale);
  routines().Run(object, stepper.WaitThenNote(c.wait, "done"));
  // The horizon lies 390 steps after the start, far beyond the longest expected wait of 60, so an
  // empty journal means the wait is not running down at all.
  StepTo(400);
  if (c.frames == 0)
    EXPECT_TRUE(journal.notes.empty());
  else
    EXPECT_EQ(journal.notes, Notes{At("done", 10 + c.frames)});
}

// A step is worth 1/60 s, so 0.5 s is 30 frames and the note is due at frame 40. At half scale,
// game time gains half as much per step and the wait takes 60 frames, to frame 70. At scale zero
// it gains nothing and the wait never ends, while the unscaled one still takes 30.
const WaitCase kWaits[] = {
    {"NextFrame", RoutineWait::NextFrame(), 1.0f, 1},
    {"NextFrameAtScaleZero", RoutineWait::NextFrame(), 0.0f, 1},
    {"ZeroSecondsTakesAFrame", RoutineWait::Seconds(0.0), 1.0f, 1},
    {"GameHalfSecond", RoutineWait::Seconds(0.5), 1.0f, 30},
    {"GameAtHalfScale", RoutineWait::Seconds(0.5), 0.5f, 60},
    {"GameAtScaleZero", RoutineWait::Seconds(0.5), 0.0f, 0},
    {"UnscaledAtScaleZero", RoutineWait::UnscaledSeconds(0.5), 0.0f, 30},
};

INSTANTIATE_TEST_SUITE_P(RoutineWaits, RoutineWaitTest, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, RoutineFirstStepRunsInsideRun) {
  StepTo(3);
  const RoutineHandle h = routines().Run(object, stepper.Ticks("tick"));
  // The engine has not stepped since Run, so this note must have been written before Run returned.
  EXPECT_EQ(journal.notes, Notes{At("tick", 3)});
  EXPECT_TRUE(routines().IsRunning(h));
  StepTo(5);
  EXPECT_EQ(journal.notes, (Notes{At("tick", 3), At("tick", 4), At("tick", 5)}));
}

// Update runs before the routines in a frame: the frame a routine starts in is its first step's.
TEST_F(RoutineTest, RoutineRunDuringUpdateTakesItsSecondStepNextFrame) {
  RoutineHandle ticks;
  stepper.onUpdate = [&ticks](Stepper& s) {
    // Update runs every frame; without this guard a new pair of routines would start in each.
    if (s.engine().time().frameCount() != 3) return;
    ticks = s.engine().routines().Run(s, s.Ticks("tick"));
    s.engine().routines().Run(s, s.WaitThenNote(RoutineWait::Seconds(0.5), "wait"));
  };
  StepTo(5);
  // The tick for frame 5 is already noted, so the kill shows as a missing tick@6. The other
  // routine began its 30-frame wait at frame 3 and is due at 33.
  routines().Kill(ticks);
  StepTo(40);
  EXPECT_EQ(journal.notes, (Notes{At("tick", 3), At("tick", 4), At("tick", 5), At("wait", 33)}));
}

TEST_F(RoutineTest, RoutinePauseAllHoldsOnlyTheRoutinesThatExist) {
  routines().Run(object, stepper.Ticks("old"));
  StepTo(2);
  routines().PauseAll();
  routines().Run(object, stepper.Ticks("new"));  // a cut-scene started during the pause
  StepTo(4);
  // Resuming does not step anything by itself: "old" is next noted at 5, not 4, and again ahead of
  // "new".
  routines().ResumeAll();
  StepTo(5);
  EXPECT_EQ(journal.notes, (Notes{At("old", 0), At("old", 1), At("old", 2), At("new", 2), At("new", 3), At("new", 4),
                                  At("old", 5), At("new", 5)}));
}

TEST_F(RoutineTest, RoutinePausedWaitDoesNotCountDown) {
  routines().Run(object, stepper.WaitThenNote(RoutineWait::UnscaledSeconds(0.5), "done"));
  // Half of the 30-frame wait is used up here. The 60 paused frames count for nothing, even for
  // unscaled time, so the other 15 run from frame 75 to 90.
  StepTo(15);
  routines().PauseAll();
  StepTo(75);
  EXPECT_TRUE(journal.notes.empty());
  routines().ResumeAll();
  StepTo(200);
  EXPECT_EQ(journal.notes, Notes{At("done", 90)});
}

TEST_F(RoutineTest, RoutineRunIfNotRunningStartsOnlyWhatIsNotRunning) {
  engine::GameObject& other = scene().CreateGameObject("other");
  const RoutineHandle spin = routines().RunIfNotRunning(object, "spin", stepper.Ticks("first"));
  // The owner and the tag together decide what counts as running. Here both match, so the existing
  // handle comes back and the "second" coroutine never notes anything. A component and its own
  // object are different owners.
  EXPECT_EQ(routines().RunIfNotRunning(object, "spin", stepper.Ticks("second")), spin);
  const RoutineHandle tagged = routines().RunIfNotRunning(object, "other tag", stepper.Ticks("tag"));
  const RoutineHandle owned = routines().RunIfNotRunning(other, "spin", stepper.Ticks("owner"));
  const RoutineHandle component = routines().RunIfNotRunning(stepper, "spin", stepper.Ticks("component"));
  EXPECT_NE(tagged, spin);
  EXPECT_NE(owned, spin);
  EXPECT_NE(component, spin);
  EXPECT_EQ(journal.notes, (Notes{At("first", 0), At("tag", 0), At("owner", 0), At("component", 0)}));

  // Killing frees the tag for a new routine, and the old handle must not come to stand for that
  // new one.
  routines().Kill(spin);
  const RoutineHandle again = routines().RunIfNotRunning(object, "spin", stepper.Ticks("again"));
  EXPECT_TRUE(routines().IsRunning(again));
  EXPECT_FALSE(routines().IsRunning(spin));
  EXPECT_EQ(journal.notes.back(), At("again", 0));
}

struct EndCase {
  const char* name;
  bool runOnComponent;  // run for the component rather than its object
  std::function<void(RoutineTest&)> end;
  std::function<void(RoutineTest&)> revive;  // an attempt to bring it back
};

class RoutineEndTest : public RoutineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEndTest, EndsSilentlyAndStaysEnded) {
  const EndCase& c = GetParam();
  // A free function rather than a member of stepper, so that only the owner passed to Run can be
  // what ends it.
  Routine ticks = FreeTicks(&journal, &engine.time(), "tick");
  const RoutineHandle h =
      c.runOnComponent ? routines().Run(stepper, std::move(ticks)) : routines().Run(object, std::move(ticks));
  StepTo(2);
  c.end(*this);
  // Checked before any further step: the handle must stop counting as running as soon as the owner
  // is gone, not at the next frame.
  EXPECT_FALSE(routines().IsRunning(h));
  StepTo(4);
  if (c.revive) c.revive(*this);
  StepTo(8);
  EXPECT_EQ(journal.notes, (Notes{At("tick", 0), At("tick", 1), At("tick", 2)}));
  EXPECT_EQ(journal.framesFreed, 1);
  EXPECT_EQ(routines().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    RoutineOwnerGone, RoutineEndTest,
    ::testing::Values(EndCase{"ObjectDeactivated", false, [](RoutineTest& t) { t.object.SetActive(false); },
                              [](RoutineTest& t) { t.object.SetActive(true); }},
                      EndCase{"ParentDeactivated", false, [](RoutineTest& t) { t.root.SetActive(false); },
                              [](RoutineTest& t) { t.root.SetActive(true); }},
                      EndCase{"ComponentOwnersObjectDeactivated", true,
                              [](RoutineTest& t) { t.object.SetActive(false); },
                              [](RoutineTest& t) { t.object.SetActive(true); }},
                      EndCase{"DeactivatedAndBackBeforeTheNextStep", false,
                              [](RoutineTest& t) {
                                // Off and on again between two steps leaves the object active when
                                // the next frame comes, yet the routine must still have ended.
                                t.object.SetActive(false);
                                t.object.SetActive(true);
                              },
                              {}},
                      EndCase{"ObjectDestroyed", false, [](RoutineTest& t) { engine::Destroy(t.object); }, {}},
                      EndCase{"ComponentOwnerDestroyed", true, [](RoutineTest& t) { engine::Destroy(t.stepper); }, {}},
                      EndCase{"KilledWithItsOwner", false, [](RoutineTest& t) { t.routines().KillAll(t.object); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A member routine run for another object still dies with the component it belongs to.
TEST_F(RoutineTest, RoutineEndsWithTheComponentItIsAMemberOf) {
  // The popup stays alive and active throughout, so only the loss of stepper can end the routine.
  engine::GameObject& popup = scene().CreateGameObject("popup");
  const RoutineHandle h = routines().Run(popup, stepper.Ticks("tick"));
  StepTo(1);
  engine::Destroy(stepper);
  StepTo(5);
  EXPECT_FALSE(routines().IsRunning(h));
  EXPECT_EQ(journal.notes, (Notes{At("tick", 0), At("tick", 1)}));
  EXPECT_EQ(journal.framesFreed, 1);
}

TEST_F(RoutineTest, RoutineOnAnInactiveObjectNeverStarts) {
  object.SetActive(false);
  // Run still returns a handle, but one that is not running, and activating the object later does
  // not start the routine.
  const RoutineHandle h = routines().Run(object, stepper.Ticks("tick"));
  object.SetActive(true);
  StepTo(3);
  EXPECT_FALSE(routines().IsRunning(h));
  EXPECT_TRUE(journal.notes.empty());
  EXPECT_EQ(routines().count(), 0u);
}

TEST_F(RoutineTest, RoutineKillFreesItAtOnceAndKillAllMatchesTheExactOwner) {
  const RoutineHandle a = routines().Run(object, stepper.Ticks("a"));
  const RoutineHandle b = routines().Run(stepper, stepper.Ticks("b"));
  routines().Kill(a);
  // No step lies between the kill and this check, so the frame must be freed within Kill itself.
  EXPECT_EQ(journal.framesFreed, 1);
  routines().Kill(a);  // already ended: nothing happens
  // Routine b is owned by the component, not by the object that holds it, so this must leave it
  // running.
  routines().KillAll(object);
  EXPECT_TRUE(routines().IsRunning(b));
  StepTo(2);
  EXPECT_EQ(journal.notes, (Notes{At("a", 0), At("b", 0), At("b", 1), At("b", 2)}));
}

TEST_F(RoutineTest, RoutineKilledByItselfStopsAtItsNextWait) {
  RoutineHandle self;
  self = routines().Run(object, stepper.KillsItself(&self));
  StepTo(5);
  EXPECT_EQ(journal.notes, Notes{At("killed", 1)});
  EXPECT_FALSE(routines().IsRunning(self));
  EXPECT_EQ(journal.framesFreed, 1);
}

// Builds its own engine so that it can destroy it midway and look at the journal afterwards.
TEST(RoutineTeardown, EngineTeardownFreesEveryRoutine) {
  Journal journal;
  auto engine = std::make_unique<engine::Engine>();
  engine::GameObject& object = engine->scenes().activeScene().CreateGameObject("o");
  Stepper& stepper = object.AddComponent<Stepper>(&journal);
  engine->routines().Run(object, stepper.Ticks("tick"));
  engine->routines().Run(stepper, stepper.WaitThenNote(RoutineWait::Seconds(100.0), "far"));
  // Paused routines must be freed as well, both the ticking one and the one with most of its 100 s
  // wait still ahead.
  engine->routines().PauseAll();
  engine.reset();
  EXPECT_EQ(journal.framesFreed, 2);
}

}  // namespace
