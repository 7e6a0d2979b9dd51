/*
 * Exercises events end to end: binding calls by method name, adding listeners, invoking, and
 * changing or freeing the event while it runs. Tests wire an event to two probes, invoke it and
 * mostly read the shared log, where both order and omissions show. Destroying an object only marks
 * it, and the next engine step frees it, so tests that need a dead target destroy, step, then
 * invoke. The log is shared by all probes and must be cleared after anything that wakes or starts
 * one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DataTestTypes.h"
#include "platform/object/WeakCall.h"

namespace data_test {
namespace {

using engine::data::Argument;

// A derived component type: it answers to the methods registered for Probe.
class LoudProbe : public Probe {
  // No method is registered for this type, so a name can bind to it only through the entries of
  // its base.
  TR_COMPONENT(LoudProbe)
};

// The base fixture is built first, so the scene and method registry exist when the two probe
// members are made, a before b.
struct DataEvent : DataFixture {
  Probe& a = MakeProbe("a");
  Probe& b = MakeProbe("b");

  DataEvent() { Log().clear(); }  // the probes' own Awake is not what these tests read

  // The label is set only after AddComponent returns, so a line logged during that call carries an
  // empty label.
  Probe& MakeProbe(const std::string& label) {
    Probe& p = scene().CreateGameObject(label).AddComponent<Probe>();
    p.label = label;
    return p;
  }
  // Past the probes' first frame, whose Start would log.
  void Started() {
    // Needed by tests that step between two invokes and compare the whole log: otherwise the Start
    // lines of that later step would land among the expected ones.
    engine.Step();
    Log().clear();
  }
  // Leaving arg empty makes the call take whatever the event itself passes. A failed ASSERT
  // returns from this helper only, so the test carries on and its later expectations fail as well.
  template <class E>
  void Wire(E& event, engine::Object& target, const std::string& method, Argument arg = {}) {
    std::string error;
    ASSERT_TRUE(event.AddPersistentCall(target, method, std::move(arg), methods, error)) << error;
  }
};

TEST_F(DataEvent, PersistentCallsRunInEditorOrderThenRuntimeListeners) {
  engine::Event<float> e;
  Wire(e, b, "SetSpeed");                // takes the event's own argument
  Wire(e, a, "SetCount", 4);             // a static argument
  Wire(e, a.gameObject(), "Open");       // an object passes the name on to its component
  e.AddListener([](float v) { Log().push_back("listener " + std::to_string(v)); });
  e.AddListener([](float) { Log().push_back("second listener"); });
  e.Invoke(1.5f);
  // The listeners come last although nothing marks them as such, and std::to_string prints a float
  // with six decimals, so 1.5f becomes 1.500000.
  EXPECT_EQ(Log(), (std::vector<std::string>{"b.SetSpeed 1.500000", "a.SetCount 4", "a.Open", "listener 1.500000",
                                             "second listener"}));
  // The third call was wired to the game object, yet the target it holds is the probe that has the
  // method.
  EXPECT_EQ(e.persistentCalls()[2].target.get(), &a);
}

TEST_F(DataEvent, CallsWhoseTargetIsDestroyedAreSkipped) {
  engine::Event<> e;
  Wire(e, a, "Open");
  Wire(e, b, "Open");
  Wire(e, a, "SetText", std::string("still here"));
  // The call on b sits between two calls on a, so the expected log shows that a dead target is
  // passed over without ending the list.
  engine::Destroy(b.gameObject());
  engine.Step();
  Log().clear();
  e.Invoke();
  EXPECT_EQ(Log(), (std::vector<std::string>{"a.Open", "a.SetText still here"}));
}

TEST_F(DataEvent, OwnedListenersAreSkippedOnceTheirOwnerIsDestroyedAndThenDropped) {
  Started();
  engine::Event<int> e;
  e.AddListener(a, [](int v) { Log().push_back("a " + std::to_string(v)); });
  e.AddListener(b, [](int v) { Log().push_back("b " + std::to_string(v)); });
  e.AddListener([](int v) { Log().push_back("free " + std::to_string(v)); });
  engine::Destroy(b.gameObject());
  e.Invoke(1);  // marked, not yet freed: still called, as a weak guard would
  engine.Step();
  e.Invoke(2);
  EXPECT_EQ(Log(), (std::vector<std::string>{"a 1", "b 1", "free 1", "a 2", "free 2"}));
  // Three listeners were added; the one owned by b is no longer counted after the second invoke.
  EXPECT_EQ(e.listenerCount(), 2u);
}

TEST_F(DataEvent, AListenerWhoseOwnerIsFreedDuringInvokeIsNotCalledAfterIt) {
  engine::Event<> e;
  auto owner = std::make_unique<engine::Object>();
  // The first listener frees the owner of the second while the event runs. A check of owners made
  // once at the start of the invoke would miss this, so it has to come just before each call.
  e.AddListener([&owner] { owner.reset(); });
  e.AddListener(*owner, [] { Log().push_back("owned"); });
  e.Invoke();
  EXPECT_TRUE(Log().empty());
  e.AddListener(a, [] {});
  EXPECT_EQ(e.listenerCount(), 2u);  // adding prunes too
}

TEST_F(DataEvent, AWeakCallRunsOnlyWhileItsObjectLives) {
  Started();
  engine::Event<int> e;
  // AddListener is given no owner here; the guard travels inside the callable, which hands the
  // live object to the lambda as self.
  e.AddListener(engine::WeakCall(a, [](Probe& self, int v) { Log().push_back(self.label + std::to_string(v)); }));
  e.AddListener(engine::WeakCall(b, [](Probe& self, int v) { Log().push_back(self.label + std::to_string(v)); }));
  e.Invoke(1);
  engine::Destroy(b.gameObject());
  engine.Step();
  e.Invoke(2);
  EXPECT_EQ(Log(), (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST_F(DataEvent, AWeakCallNamingItsMethodRunsItOnlyWhileItsObjectLives) {
  Started();
  engine::Event<int> e;
  e.AddListener(engine::WeakCall<&Probe::SetCount>(a));
  e.AddListener(engine::WeakCall<&Probe::SetCount>(b));
  e.Invoke(1);
  engine::Destroy(b.gameObject());
  engine.Step();
  e.Invoke(2);
  EXPECT_EQ(Log(), (std::vector<std::string>{"a.SetCount 1", "b.SetCount 1", "a.SetCount 2"}));
}

TEST_F(DataEvent, ListenersAddedDuringInvokeWaitForTheNextAndRemoveAllKeepsPersistentCalls) {
  engine::Event<int> e;
  Wire(e, a, "SetCount");
  e.AddListener([&e](int) {
    Log().push_back("first");
    e.AddListener([](int) { Log().push_back("late"); });
  });
  // The list grows while it runs, but this call covers only the listeners present when it began,
  // so "late" stays out of the log.
  e.Invoke(1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"a.SetCount 1", "first"}));
  // Removes both "first" and the "late" listener it added, leaving the wired call on a as the sole
  // thing to run.
  e.RemoveAllListeners();
  Log().clear();
  e.Invoke(2);
  EXPECT_EQ(Log(), (std::vector<std::string>{"a.SetCount 2"}));
}

// Listeners run in place: what one does to the list while the event runs.
TEST_F(DataEvent, AListenerThatClearsTheListStillLetsThisCallFinishAndTheNextRunsNone) {
  engine::Event<int> e;
  e.AddListener([&e](int v) {
    Log().push_back("clears " + std::to_string(v));
    // The closure still reads its captured event on the next line, so the event must keep a
    // removed listener alive until it returns.
    e.RemoveAllListeners();  // itself included, while it runs
    e.AddListener([](int w) { Log().push_back("added after " + std::to_string(w)); });
  });
  e.AddListener([](int v) { Log().push_back("second " + std::to_string(v)); });
  // Logs "clears 1" and "second 1": the removed second listener still has its turn, while the
  // newly added one waits for the next invoke.
  e.Invoke(1);
  EXPECT_EQ(e.listenerCount(), 1u);
  e.Invoke(2);
  EXPECT_EQ(Log(), (std::vector<std::string>{"clears 1", "second 1", "added after 2"}));
}

TEST_F(DataEvent, AListenerThatFreesTheEventEndsTheCallThere) {
  struct Case {
    const char* name;
    bool nested;  // freed from a call made inside a listener of the same event
  };
  for (const Case& c : {Case{"direct", false}, Case{"nested", true}}) {
    SCOPED_TRACE(c.name);
    Log().clear();
    auto e = std::make_unique<engine::Event<>>();
    bool inner = false;
    e->AddListener([&] {
      Log().push_back("first");
      // In the nested case the outer call logs "first" and invokes again; the inner call logs
      // "first" and frees the event. Both calls must then stop, so "after" is never logged.
      if (c.nested && !inner) {
        inner = true;
        e->Invoke();
        return;
      }
      // Nothing captured is read after this line, because the event that holds this closure is
      // gone.
      e.reset();
    });
    e->AddListener([] { Log().push_back("after"); });
    e->Invoke();
    EXPECT_EQ(e, nullptr);
    const std::vector<std::string> expected = c.nested ? std::vector<std::string>{"first", "first"}
                                                       : std::vector<std::string>{"first"};
    EXPECT_EQ(Log(), expected);
  }
}

TEST_F(DataEvent, AnInvokeFromInsideAListenerRunsTheListAsItStandsThen) {
  engine::Event<int> e;
  e.AddListener([&e](int v) {
    Log().push_back("outer " + std::to_string(v));
    if (v > 1) return;
    e.AddListener([](int w) { Log().push_back("added " + std::to_string(w)); });
    // The inner call sees the listener just added and logs "outer 2" and "added 2". The outer
    // call, begun with one listener, does not run the new one with 1.
    e.Invoke(2);
  });
  e.Invoke(1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"outer 1", "outer 2", "added 2"}));
  EXPECT_EQ(e.listenerCount(), 2u);
}

TEST_F(DataEvent, ACopyHoldsTheListenersAsTheEventWouldRunThemNext) {
  engine::Event<> e;
  engine::Event<> copy;
  e.AddListener([&] {
    e.RemoveAllListeners();
    e.AddListener([] { Log().push_back("late"); });
    // Taken in the middle of an invoke, after the list was cleared and refilled, so the copy must
    // hold "late" and not the listener that is still running. The single logged line comes from
    // copy.Invoke.
    copy = e;
  });
  e.Invoke();
  copy.Invoke();
  EXPECT_EQ(Log(), (std::vector<std::string>{"late"}));
}

TEST_F(DataEvent, BuiltInMethodsSwitchObjectsAndComponents) {
  engine::Event<bool> e;
  // The fixture registers neither SetActive nor SetEnabled. The first call takes false from the
  // event, the second carries its own false.
  Wire(e, a.gameObject(), "SetActive");
  Wire(e, b, "SetEnabled", false);
  e.Invoke(false);
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_FALSE(b.enabled());
}

TEST_F(DataEvent, ADerivedComponentFindsItsBaseTypesMethods) {
  LoudProbe& loud = scene().CreateGameObject("loud").AddComponent<LoudProbe>();
  loud.label = "loud";
  // Drops what adding the component logged, so only the invoked call is compared.
  Log().clear();
  engine::Event<> e;
  Wire(e, loud, "Open");
  e.Invoke();
  EXPECT_EQ(Log(), (std::vector<std::string>{"loud.Open"}));
}

TEST_F(DataEvent, BindingRefusesUnknownMethodsAndArgumentsThatDoNotFit) {
  struct Case {
    const char* method;
    Argument arg;
    bool eventTakesFloat;
    const char* error;  // empty: binds
  };
  // An empty arg falls back on the event: SetCount with {} is refused as "no argument" on the
  // plain event and as "a float" on the float one. A whole number widens to a float, but 2.5 is
  // not cut down to an int.
  const Case cases[] = {
      {"Nope", {}, false, R"(unknown method "Nope" for Probe on "a")"},
      {"SetCount", {}, false, R"(method "SetCount" of Probe takes an int, the call gives no argument)"},
      {"Open", 1, false, R"(method "Open" of Probe takes no argument, the call gives an int)"},
      {"SetSpeed", std::string("fast"), false, R"(method "SetSpeed" of Probe takes a float, the call gives a string)"},
      {"SetCount", {}, true, R"(method "SetCount" of Probe takes an int, the call gives a float)"},
      {"SetCount", 2.5f, false, R"(method "SetCount" of Probe takes an int, the call gives a float)"},
      {"SetSpeed", 2, false, ""},  // a whole number is a fine float
      {"SetSpeed", {}, true, ""},
  };
  for (const Case& c : cases) {
    engine::Event<> plain;
    engine::Event<float> withFloat;
    // The two events are different types, so one side is cast to the shared base to give the
    // conditional a common type.
    engine::data::EventBase& event = c.eventTakesFloat ? static_cast<engine::data::EventBase&>(withFloat) : plain;
    std::string error;
    const bool bound = event.AddPersistentCall(a, c.method, c.arg, methods, error);
    // The result and the error must agree: a bound call leaves the error empty, a refused one
    // fills it.
    EXPECT_EQ(bound, error.empty()) << c.method;
    EXPECT_EQ(error, c.error) << c.method;
  }
}

}  // namespace
}  // namespace data_test
