/*
 * Checks in which frame each kind of wait lets its task continue. Most tests start a coroutine on
 * the fixture's worker, step the engine and compare the "name@frame" notes in the journal. Frames
 * last 1/60 s, so 0.5 s is 30 frames. The cases cover the three time bases, waits that finish
 * without suspending, and the order of Update, condition checks and resumes within a frame.
 */
#include <functional>
#include <string>

#include "TaskFixture.h"

namespace tasktest {
namespace {

using engine::TaskWait;
using TaskWaitTest = TaskTest;

struct TimedCase {
  const char* name;
  // A plain function pointer, enough because the three timed waits share one signature.
  TaskWait (*make)(double);
  double seconds;
  float timeScale;
  int frames;  // from the start to the resume; 0: not within the horizon
};

constexpr uint64_t kStart = 10;  // part-way into the run: waits count from their start, not from 0
// In frames, well beyond the longest expected wait of 120, so a case marked 0 shows a wait that
// really holds.
constexpr uint64_t kHorizon = 400;

class TaskTimedWaitTest : public TaskTest, public ::testing::WithParamInterface<TimedCase> {};

// The scale is set before the wait begins, so the whole wait runs under it. For GameAtHalfScale
// each frame adds 1/120 s, 1 s takes 120 frames and the note is due in frame 130.
TEST_P(TaskTimedWaitTest, ResumesOnceItsTimeBaseHasAdvanced) {
  const TimedCase& c = GetParam();
  StepTo(kStart);
  engine.time().SetTimeScale(c.timeScale);
  worker.WaitThenNote(c.make(c.seconds), "done");
  StepTo(kStart + kHorizon);
  if (c.frames == 0)
    EXPECT_TRUE(journal.notes.empty());
  else
    EXPECT_EQ(journal.notes, Notes{At("done", kStart + c.frames)});
}

// The one-frame rows catch rounding that would cost an extra frame. UnscaledAtDoubleScale keeps 30
// frames, where a game-time wait would need 15.
const TimedCase kTimed[] = {
    {"GameHalfSecond", engine::WaitSeconds, 0.5, 1.0f, 30},
    {"GameTwoSeconds", engine::WaitSeconds, 2.0, 1.0f, 120},
    {"GameOneFrame", engine::WaitSeconds, 1.0 / 60.0, 1.0f, 1},
    {"GameAtHalfScale", engine::WaitSeconds, 1.0, 0.5f, 120},
    {"GameAtScaleZero", engine::WaitSeconds, 0.5, 0.0f, 0},
    {"UnscaledAtScaleZero", engine::WaitUnscaledSeconds, 0.5, 0.0f, 30},
    {"UnscaledAtDoubleScale", engine::WaitUnscaledSeconds, 0.5, 2.0f, 30},
    {"RealAtScaleZero", engine::WaitRealSeconds, 0.5, 0.0f, 30},
    {"RealOneFrame", engine::WaitRealSeconds, 1.0 / 60.0, 1.0f, 1},
};

INSTANTIATE_TEST_SUITE_P(TaskTimeBases, TaskTimedWaitTest, ::testing::ValuesIn(kTimed),
                         [](const auto& info) { return std::string(info.param.name); });

// The game wait gets 15 frames before the freeze, none during frames 16 to 75 and its other 15
// afterwards, so it ends in frame 90. The other two ignore the freeze and end in frame 30.
TEST_F(TaskWaitTest, GameWaitHoldsWhileTheTimeScaleIsZero) {
  worker.WaitThenNote(engine::WaitSeconds(0.5), "game");
  worker.WaitThenNote(engine::WaitUnscaledSeconds(0.5), "unscaled");
  worker.WaitThenNote(engine::WaitRealSeconds(0.5), "real");
  StepTo(15);
  engine.time().SetTimeScale(0.0f);
  StepTo(75);
  engine.time().SetTimeScale(1.0f);
  StepTo(200);
  EXPECT_EQ(journal.notes, (Notes{At("unscaled", 30), At("real", 30), At("game", 90)}));
}

// The wait starts at clock 5.0 and is due at 6.0. 120 frames with a still clock do not end it, nor
// does 5.9 in frame 121; 6.0 in frame 122 does.
TEST(TaskRealTime, FollowsTheEngineClockNotTheFrames) {
  Journal journal;
  double clock = 5.0;
  // The engine reads the clock through a reference, so the variable is declared first and outlives
  // it.
  engine::Engine engine(engine::EngineOptions{.realClock = [&clock] { return clock; }});
  Worker& worker = engine.scenes().activeScene().CreateGameObject("w").AddComponent<Worker>(&journal);
  worker.WaitThenNote(engine::WaitRealSeconds(1.0), "real");
  engine.StepFrames(120);
  clock = 5.9;
  engine.Step();
  EXPECT_TRUE(journal.notes.empty());
  clock = 6.0;
  engine.Step();
  EXPECT_EQ(journal.notes, Notes{At("real", 122)});
}

struct AtOnceCase {
  const char* name;
  std::function<TaskWait()> make;
};

class TaskAtOnceTest : public TaskTest, public ::testing::WithParamInterface<AtOnceCase> {};

// No Step is made: the note, the freed frame and the empty waiting list must all be there when the
// call returns.
TEST_P(TaskAtOnceTest, ContinuesWithoutSuspending) {
  worker.WaitThenNote(GetParam().make(), "done");
  EXPECT_EQ(journal.notes, Notes{At("done", 0)});
  EXPECT_EQ(journal.framesFreed, 1);
  EXPECT_EQ(engine.tasks().waitingCount(), 0u);
}

// A zero or negative time and an empty function count as already finished. In the last case done
// is called before the start function returns, which must not leave the task suspended.
const AtOnceCase kAtOnce[] = {
    {"ZeroGameSeconds", [] { return engine::WaitSeconds(0.0); }},
    {"NegativeUnscaledSeconds", [] { return engine::WaitUnscaledSeconds(-1.0); }},
    {"ZeroRealSeconds", [] { return engine::WaitRealSeconds(0.0); }},
    {"EmptyCondition", [] { return engine::WaitUntil({}); }},
    {"EmptyCallbackStart", [] { return engine::WaitCallback({}); }},
    {"DoneCalledByStart", [] { return engine::WaitCallback([](std::function<void()> done) { done(); }); }},
};

INSTANTIATE_TEST_SUITE_P(TaskNothingToWaitFor, TaskAtOnceTest, ::testing::ValuesIn(kAtOnce),
                         [](const auto& info) { return std::string(info.param.name); });

// Three waits begun in frame 5 take one frame each and end in 6, 7 and 8.
TEST_F(TaskWaitTest, NextFrameResumesInTheFollowingFrame) {
  StepTo(5);
  worker.Ticks(3, "tick");
  EXPECT_TRUE(journal.notes.empty());
  StepTo(20);
  EXPECT_EQ(journal.notes, (Notes{At("tick", 6), At("tick", 7), At("tick", 8)}));
}

// Update runs before the tasks in a frame: a wait begun there must not end in that same frame.
TEST_F(TaskWaitTest, WaitBegunDuringUpdateEndsInALaterFrame) {
  worker.onUpdate = [](Worker& w) {
    // Update runs in each frame, so this keeps the tasks from being started more than once.
    if (w.engine().time().frameCount() != 3) return;
    w.Ticks(1, "next");
    w.WaitThenNote(engine::WaitUntil([] { return true; }), "until");
    // Each wait is far shorter than a frame, yet the three must end in frames 4, 5 and 6 rather
    // than all in one.
    w.TinyWaits(3, "tiny");
  };
  StepTo(20);
  EXPECT_EQ(journal.notes, (Notes{At("next", 4), At("until", 4), At("tiny", 4), At("tiny", 5), At("tiny", 6)}));
}

// "early" is started last but is due first, in frame 15; the three with equal due times keep the
// order in which they began.
TEST_F(TaskWaitTest, SameDueTimeResumesInStartOrder) {
  for (const char* name : {"a", "b", "c"}) worker.WaitThenNote(engine::WaitSeconds(0.5), name);
  worker.WaitThenNote(engine::WaitSeconds(0.25), "early");
  StepTo(40);
  EXPECT_EQ(journal.notes, (Notes{At("early", 15), At("a", 30), At("b", 30), At("c", 30)}));
}

// The condition is not called when the wait begins. It is tested in frames 3, 4 and 5, then opens
// on the fourth call in frame 6, after which it is not called again. A condition that is true from
// the start still waits for frame 3.
TEST_F(TaskWaitTest, WaitUntilTestsOncePerFrameFromTheNextFrame) {
  StepTo(2);
  int calls = 0;
  bool open = false;
  worker.WaitThenNote(engine::WaitUntil([&] {
                        ++calls;
                        return open;
                      }),
                      "open");
  worker.WaitThenNote(engine::WaitUntil([] { return true; }), "always");
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(journal.notes.empty());
  StepTo(5);
  EXPECT_EQ(calls, 3);
  open = true;
  StepTo(10);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(journal.notes, (Notes{At("always", 3), At("open", 6)}));
}

TEST_F(TaskWaitTest, WaitCallbackResumesOnceAfterDone) {
  std::function<void()> done;
  worker.WaitThenNote(engine::WaitCallback([&](std::function<void()> d) { done = std::move(d); }), "called");
  // Called from an Update: the tasks run later in the same frame.
  worker.onUpdate = [&](Worker& w) {
    // Calls done twice in frame 5 only. The second call must not resume the task again, nor must
    // the one made after the task has ended.
    if (w.engine().time().frameCount() != 5) return;
    done();
    done();
  };
  StepTo(4);
  EXPECT_TRUE(journal.notes.empty());
  StepTo(10);
  EXPECT_EQ(journal.notes, Notes{At("called", 5)});
  done();
  StepTo(12);
  EXPECT_EQ(journal.notes.size(), 1u);
}

}  // namespace
}  // namespace tasktest
