/*
 * Checks when a task ends because of something other than its own body: its owner is destroyed,
 * its scene is unloaded or the engine is torn down. The worker's coroutines write "name@frame"
 * notes and count freed coroutine frames in the shared Journal, so a test can show both that
 * nothing ran again and that nothing leaked. Later tests cover how long a finished frame lives and
 * how nested tasks resume, or end, together.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "TaskFixture.h"

namespace tasktest {
namespace {

using engine::TaskWait;

// What the waits under test report back to the test.
struct Probe {
  // Counts calls of the WaitUntil condition, which shows polling even when the task never resumes.
  int conditionCalls = 0;
  // Stays empty except in the Callback case, so callers test it before calling.
  std::function<void()> done;
};

// Holds a factory rather than a finished wait, because Repeat needs a new TaskWait for each round
// of its loop.
struct WaitCase {
  const char* name;
  std::function<TaskWait(Probe&)> make;
};

// The first entry falls due several times during the test (0.05 s is about three frames), while
// the far ones are still pending at the end. Both kinds must be dropped by cancellation.
const WaitCase kWaits[] = {
    {"GameSecondsDueSoon", [](Probe&) { return engine::WaitSeconds(0.05); }},
    {"GameSecondsFarAway", [](Probe&) { return engine::WaitSeconds(1000.0); }},
    {"UnscaledFarAway", [](Probe&) { return engine::WaitUnscaledSeconds(1000.0); }},
    {"RealFarAway", [](Probe&) { return engine::WaitRealSeconds(1000.0); }},
    {"NextFrame", [](Probe&) { return engine::NextFrame(); }},
    {"Until",
     [](Probe& p) {
       // Never true, so the task stays suspended and only the call count changes.
       return engine::WaitUntil([&p] {
         ++p.conditionCalls;
         return false;
       });
     }},
    {"Callback",
     [](Probe& p) { return engine::WaitCallback([&p](std::function<void()> d) { p.done = std::move(d); }); }},
};

using TaskOwnerTest = TaskTest;

enum class Doomed { GameObject, Component };

class TaskCancelTest : public TaskTest, public ::testing::WithParamInterface<std::tuple<WaitCase, Doomed>> {
 protected:
  Probe probe;
};

// Lets a repeating task run from frame 2 to 6, destroys its owner and then compares notes and
// condition calls with the snapshot. The snapshot is needed because the waits resume at different
// rates: NextFrame has noted four times by then, the far waits not at all. One freed frame means
// that Repeat's coroutine was destroyed although its loop has no exit.
TEST_P(TaskCancelTest, DestroyedOwnerEndsTheTaskWithoutRunningItAgain) {
  const auto& [wait, doomed] = GetParam();
  StepTo(2);
  worker.Repeat([this, make = wait.make] { return make(probe); }, "resumed");
  StepTo(6);
  const Notes before = journal.notes;
  const int callsBefore = probe.conditionCalls;
  if (doomed == Doomed::GameObject)
    engine::Destroy(object);
  else
    engine::Destroy(worker);
  // Marked, not yet freed: still nothing may run, not even in the next frame.
  if (probe.done) probe.done();
  // Runs far past the moment when the pending 0.05 s wait would have resumed.
  StepTo(80);
  if (probe.done) probe.done();  // long after: finds nothing to resume
  engine.Step();
  EXPECT_EQ(journal.notes, before);
  EXPECT_EQ(probe.conditionCalls, callsBefore);
  EXPECT_EQ(journal.framesFreed, 1);
  EXPECT_EQ(engine.tasks().waitingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(TaskEveryWait, TaskCancelTest,
                         ::testing::Combine(::testing::ValuesIn(kWaits),
                                            ::testing::Values(Doomed::GameObject, Doomed::Component)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Doomed::GameObject ? "_GameObject" : "_Component");
                         });

// Four tasks wait when the scene changes. The three owned by the worker or its object are freed,
// and the one owned by "kept" goes on noting in each frame from 3 to 40.
TEST_F(TaskOwnerTest, SceneUnloadCancelsItsTasksButNotThePersistentOnes) {
  engine.scenes().RegisterScene("Next", [](engine::Scene&, std::string&) { return true; });
  engine::GameObject& kept = scene().CreateGameObject("kept");
  engine.scenes().DontDestroyOnLoad(kept);
  worker.WaitThenNote(engine::WaitSeconds(1000.0), "far");
  worker.Ticks(1000, "tick");
  TicksOf(object, &journal, 1000);
  TicksOf(kept, &journal, 1000);
  StepTo(2);
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Next"));
  // Starts from what was noted up to frame 2, so the test does not fix the order of notes before
  // the load.
  Notes expected = journal.notes;
  for (uint64_t f = 3; f <= 40; ++f) expected.push_back(At("kept", f));
  StepTo(40);
  EXPECT_EQ(journal.notes, expected);
  EXPECT_EQ(journal.framesFreed, 3);
  EXPECT_EQ(engine.tasks().waitingCount(), 1u);
}

// The note carries the owner's name, "worker", and the task is tied to that object only through
// its GameObject argument.
TEST_F(TaskOwnerTest, FreeFunctionTaskEndsWithTheGameObjectItNames) {
  TicksOf(object, &journal, 10);
  StepTo(2);
  engine::Destroy(object);
  StepTo(20);
  EXPECT_EQ(journal.notes, (Notes{At("worker", 1), At("worker", 2)}));
  EXPECT_EQ(journal.framesFreed, 1);
}

TEST_F(TaskOwnerTest, InactiveOwnerKeepsItsTasks) {
  worker.Ticks(3, "tick");
  object.SetActive(false);
  StepTo(5);
  EXPECT_EQ(journal.notes, (Notes{At("tick", 1), At("tick", 2), At("tick", 3)}));
}

// Seven frames are expected: one for each of the two plain waits, the ticks and the callback wait,
// which makes four with the condition wait included in the plain ones, plus three for Nest(2),
// which holds levels 2, 1 and 0.
TEST(TaskTeardown, EngineTeardownFreesEveryWaitingFrame) {
  Journal journal;
  std::function<void()> done;
  // Held by pointer so the test can destroy the engine midway; the journal is declared earlier
  // because the freed frames still write to it.
  auto engine = std::make_unique<engine::Engine>();
  Worker& worker = engine->scenes().activeScene().CreateGameObject("w").AddComponent<Worker>(&journal);
  worker.WaitThenNote(engine::WaitSeconds(1000.0), "far");
  worker.Ticks(1000, "tick");
  worker.Nest(2, 1000);
  worker.WaitThenNote(engine::WaitUntil([] { return false; }), "never");
  worker.WaitThenNote(engine::WaitCallback([&done](std::function<void()> d) { done = std::move(d); }), "called");
  engine->StepFrames(3);
  engine.reset();
  EXPECT_EQ(journal.framesFreed, 7);
  done();  // the engine is gone: nothing to resume
  EXPECT_EQ(journal.notes, (Notes{At("tick", 1), At("tick", 2), At("tick", 3)}));
}

using TaskLifetimeTest = TaskTest;

// Each FrameToken adds one to freed when its coroutine frame goes, and moved-from tokens add
// nothing. The count goes 1 after the calls, 3 after frame 1 (AwaitFrames and its child), 4 after
// frame 2 and 5 once the held Task is released.
TEST_F(TaskLifetimeTest, EveryEndedTaskFreesItsFrame) {
  int freed = 0;
  worker.Frames(FrameToken(&freed), 0);  // ends at once
  worker.Frames(FrameToken(&freed), 2);  // ends in frame 2, nobody holding it
  std::optional<engine::Task> held = worker.Frames(FrameToken(&freed), 1);
  worker.AwaitFrames(FrameToken(&freed), &freed);  // parent and child end in frame 1
  EXPECT_EQ(freed, 1);
  StepTo(1);
  EXPECT_EQ(freed, 3);
  EXPECT_TRUE(held->done());
  StepTo(2);
  EXPECT_EQ(freed, 4);
  held.reset();  // a held task's frame lasts as long as the Task
  EXPECT_EQ(freed, 5);
}

using TaskChildTest = TaskTest;

// The leaf finishes its second wait in frame 2 and both parents continue in that same frame,
// innermost first, rather than one level per frame.
TEST_F(TaskChildTest, ParentsResumeInTheFrameTheirChildEnds) {
  worker.Nest(2, 2);
  EXPECT_TRUE(journal.notes.empty());
  EXPECT_EQ(engine.tasks().waitingCount(), 1u);  // only the innermost waits
  StepTo(5);
  EXPECT_EQ(journal.notes, (Notes{At("leaf", 2), At("level1", 2), At("level2", 2)}));
  EXPECT_EQ(journal.framesFreed, 3);
}

// With no frames to wait for, the whole chain runs inside the call, before any Step.
TEST_F(TaskChildTest, ChildEndingAtOnceDoesNotSuspendItsParents) {
  worker.Nest(2, 0);
  EXPECT_EQ(journal.notes, (Notes{At("leaf", 0), At("level1", 0), At("level2", 0)}));
  EXPECT_EQ(journal.framesFreed, 3);
}

TEST_F(TaskChildTest, OwnerGoneFreesTheWholeChain) {
  worker.Nest(2, 100);
  StepTo(3);
  engine::Destroy(object);
  StepTo(10);
  EXPECT_TRUE(journal.notes.empty());
  EXPECT_EQ(journal.framesFreed, 3);
  EXPECT_EQ(engine.tasks().waitingCount(), 0u);
}

// The parameter is true when the parent's owner is destroyed, false when the child's is.
class TaskChildOwnerTest : public TaskTest, public ::testing::WithParamInterface<bool> {};

// The child runs under its parent's owner as well as its own: losing either ends both.
TEST_P(TaskChildOwnerTest, EitherOwnerGoneEndsParentAndChild) {
  const bool parentOwnerGoes = GetParam();
  Worker& helper = AddWorker("helper");
  // The child would end in frame 5; destroying an owner in frame 2 and running to frame 10 shows
  // that neither "leaf" nor "parent:after" is reached.
  worker.AwaitHelper(helper, 5);
  StepTo(2);
  engine::Destroy(parentOwnerGoes ? object : helper.gameObject());
  StepTo(10);
  EXPECT_EQ(journal.notes, Notes{At("parent:before", 0)});
  EXPECT_EQ(journal.framesFreed, 2);
  EXPECT_EQ(engine.tasks().waitingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(TaskChildOwners, TaskChildOwnerTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ParentOwner" : "ChildOwner"); });

// The child ends in frame 1 while the parent is still counting its own three frames. Awaiting it
// in frame 3 must not cost another frame, so "after" has the same number as "child done".
TEST_F(TaskChildTest, HeldChildAwaitedAfterItEndedContinuesAtOnce) {
  worker.HoldThenAwait();
  StepTo(6);
  EXPECT_EQ(journal.notes, (Notes{At("leaf", 1), At("child done", 3), At("after", 3)}));
  EXPECT_EQ(journal.framesFreed, 2);
}

}  // namespace
}  // namespace tasktest
