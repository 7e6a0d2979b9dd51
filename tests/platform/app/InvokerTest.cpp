#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/Engine.h"

namespace {

using engine::Engine;

class InvokeOwner : public engine::Component {
  TR_COMPONENT(InvokeOwner)
};

struct InvokerTest : ::testing::Test {
  Engine engine;
  std::vector<std::string> log;
  InvokeOwner& a = engine.scenes().activeScene().CreateGameObject("a").AddComponent<InvokeOwner>();
  InvokeOwner& b = engine.scenes().activeScene().CreateGameObject("b").AddComponent<InvokeOwner>();

  std::function<void()> Log(std::string entry) {
    return [this, entry] { log.push_back(entry); };
  }
  engine::Invoker& invoker() { return engine.invoker(); }
};

// Pushed back, a call fires when a fresh one would, and after the calls made
// before the push, as cancelling and invoking anew would order it.
TEST_F(InvokerTest, ARescheduledCallFiresLaterAndLastAsIfMadeAnew) {
  invoker().Invoke(a, "Off", 0.1f, Log("a"));
  invoker().Invoke(b, "Off", 0.2f, Log("b"));
  engine.StepFrames(3);  // 0.05 s
  ASSERT_TRUE(invoker().Reschedule(a, "Off", 0.15f));  // now due with b, at 0.2 s
  engine.StepFrames(6);  // 0.15 s: the first due time has passed
  EXPECT_TRUE(log.empty());
  engine.StepFrames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(invoker().pendingCount(), 0u);
}

TEST_F(InvokerTest, RescheduleChangesNothingWithoutAPendingOneOffCall) {
  EXPECT_FALSE(invoker().Reschedule(a, "Off", 1.0f));  // none
  invoker().Invoke(a, "Off", 0.0f, Log("once"));
  invoker().InvokeRepeating(b, "Tick", 0.0f, 0.05f, Log("tick"));
  EXPECT_FALSE(invoker().Reschedule(a, "Other", 1.0f));  // another method
  EXPECT_FALSE(invoker().Reschedule(b, "Tick", 1.0f));   // repeating
  bool duringTheCalls = true;
  invoker().Invoke(b, "Probe", 0.0f, [&] { duringTheCalls = invoker().Reschedule(a, "Later", 1.0f); });
  invoker().Invoke(a, "Later", 5.0f, Log("later"));
  engine.Step();
  EXPECT_FALSE(duringTheCalls);
  EXPECT_FALSE(invoker().Reschedule(a, "Off", 1.0f));  // fired already
  engine.StepFrames(6);                                // 0.1 s more: the repeating call keeps its function
  EXPECT_EQ(std::count(log.begin(), log.end(), "once"), 1);
  EXPECT_GE(std::count(log.begin(), log.end(), "tick"), 3);
}

// A repeating call runs in place: one that cancels itself during its call
// finishes that call and never runs again; one left alone goes on.
TEST_F(InvokerTest, ARepeatingCallCancelledDuringItsOwnCallRunsNoMore) {
  const std::string name(40, 'x');  // on the heap: gone if the running call were destroyed
  invoker().InvokeRepeating(a, "Tick", 0.0f, 0.05f, [this, name] {
    invoker().CancelInvoke(a, "Tick");
    log.push_back(name.substr(0, 1));
  });
  invoker().InvokeRepeating(b, "Tick", 0.0f, 0.05f, Log("b"));
  engine.StepFrames(12);  // 0.2 s
  EXPECT_EQ(std::count(log.begin(), log.end(), "x"), 1);
  EXPECT_GE(std::count(log.begin(), log.end(), "b"), 3);
  EXPECT_FALSE(invoker().IsInvoking(a, "Tick"));
  EXPECT_TRUE(invoker().IsInvoking(b, "Tick"));
}

}  // namespace
