/*
 * Follows objects and components through a running engine: waking, starting, updating, disabling,
 * destruction, scene changes and the transform hierarchy. The lifecycle tests attach Probe
 * components, which write their calls into a log, and then compare places in that log. Some
 * effects happen inside the call and others wait for a Step, so whether a check stands before or
 * after the Step is part of what it tests. The transform tests change poses and read the result at
 * once, with no Step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Engine.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;

// Records every lifecycle call into a shared log as "name:Step".
class Probe : public engine::Component {
  TR_COMPONENT(Probe)

 public:
  // Without a log the probe stays silent, which suits a helper whose own calls should not show up
  // among those under test.
  explicit Probe(std::vector<std::string>* log_ = nullptr) : log(log_) {}
  std::vector<std::string>* log;
  // Optional hooks, each run just after its step is logged, so the entry is there even if the hook
  // destroys or disables something.
  std::function<void(Probe&)> onAwake, onStart, onUpdate, onDestroy;

 protected:
  void Awake() override { Record("Awake"), Run(onAwake); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"), Run(onStart); }
  void Update() override { Record("Update"), Run(onUpdate); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"), Run(onDestroy); }

 private:
  void Record(const char* step) {
    if (log) log->push_back(gameObject().name + ":" + step);
  }
  void Run(const std::function<void(Probe&)>& f) {
    if (f) f(*this);
  }
};

struct ObjectModelTest : ::testing::Test {
  std::vector<std::string> log;  // before the engine: the engine's teardown still writes to it
  Engine engine;

  // Looked up at each call, so after a scene load it gives the new scene.
  engine::Scene& scene() { return engine.scenes().activeScene(); }
  Probe& AddProbe(GameObject& go) {
    return go.AddComponent<Probe>(&log);  // the log is set before Awake runs
  }
  // Finds the first entry of that text. An absent one reads SIZE_MAX, later than any real place,
  // so EXPECT_LT fails when its first entry is absent but not when its second is; the EXPECT_NE
  // checks ask for presence itself.
  size_t IndexOf(const std::string& entry) const {
    auto it = std::find(log.begin(), log.end(), entry);
    return it == log.end() ? SIZE_MAX : static_cast<size_t>(it - log.begin());
  }
};

TEST_F(ObjectModelTest, LoadedSceneWakesEveryObjectBeforeAnyStart) {
  engine.scenes().RegisterScene("Two", [this](engine::Scene& s, std::string&) {
    for (const char* name : {"a", "b", "c"}) {
      s.CreateGameObject(name).AddComponent<Probe>(&log);
    }
    return true;
  });
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Two"));
  EXPECT_EQ(engine.scenes().activeSceneName(), "Two");
  for (const char* name : {"a", "b", "c"}) EXPECT_LT(IndexOf(std::string(name) + ":Awake"), IndexOf("a:Start"));
  EXPECT_LT(IndexOf("c:OnEnable"), IndexOf("a:Start"));
  engine.Step();
  // The last object's Start against the first one's Update: starting and updating object by object
  // would break this.
  EXPECT_LT(IndexOf("c:Start"), IndexOf("a:Update"));
}

TEST_F(ObjectModelTest, ObjectCreatedAtRunTimeWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  AddProbe(scene().CreateGameObject("spawner")).onUpdate = [this](Probe& self) {
    // Frame 2 is the second of the two steps below, so "late" is made halfway through that frame's
    // Update pass.
    if (self.engine().time().frameCount() == 2) AddProbe(scene().CreateGameObject("late"));
  };
  engine.StepFrames(2);
  EXPECT_NE(IndexOf("late:Awake"), SIZE_MAX);
  EXPECT_EQ(IndexOf("late:Update"), SIZE_MAX) << "added during an Update pass, it waits for the next";
  engine.Step();
  EXPECT_LT(IndexOf("late:Start"), IndexOf("late:Update"));
}

TEST_F(ObjectModelTest, InactiveObjectWakesOnlyWhenActivated) {
  // Outside a bracket AddProbe would wake the component at once; inside, waking is put off until
  // EndConstruction, by when the object is inactive.
  scene().BeginConstruction();
  GameObject& go = scene().CreateGameObject("sleeper");
  AddProbe(go);
  go.SetActive(false);
  scene().EndConstruction();
  engine.Step();
  EXPECT_TRUE(log.empty());
  go.SetActive(true);
  // Both calls come from within SetActive, with no Step between. Start is not among them: it waits
  // for a frame.
  EXPECT_EQ(log, (std::vector<std::string>{"sleeper:Awake", "sleeper:OnEnable"}));
  go.SetActive(false);
  EXPECT_EQ(log.back(), "sleeper:OnDisable");
}

TEST_F(ObjectModelTest, RefReadsAbsentOnceTheTargetIsFreedEvenIfTheSlotIsReused) {
  GameObject& go = scene().CreateGameObject("doomed");
  Ref<GameObject> ref(go);
  // The transform goes with its object, so a handle to it has to turn absent at the same moment.
  Ref<engine::Transform> transformRef(go.transform());
  engine::Destroy(go);
  EXPECT_TRUE(ref) << "destruction is deferred to the end of the frame";
  EXPECT_TRUE(ref->IsDestroying());
  engine.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(transformRef);
  // Made after the Step that freed the first object, so its slot is there to be taken again.
  GameObject& reuse = scene().CreateGameObject("reuse");
  EXPECT_FALSE(ref) << "a new object in the freed slot is not the old one";
  EXPECT_EQ(Ref<GameObject>(reuse)->name, "reuse");
}

TEST_F(ObjectModelTest, DestroyDuringIterationSkipsTheVictimAndFreesAtFrameEnd) {
  GameObject& b = scene().CreateGameObject("b");
  // Holds b by plain reference and destroys it at each Update, which is good for one Step only: b
  // is freed at the end of it.
  AddProbe(scene().CreateGameObject("a")).onUpdate = [&b](Probe&) { engine::Destroy(b); };
  AddProbe(b);
  AddProbe(scene().CreateGameObject("c"));
  engine.Step();
  // a was made first and updates first, so b is already marked when its turn comes and must be
  // passed over, while c still gets its Update.
  EXPECT_EQ(IndexOf("b:Update"), SIZE_MAX);
  EXPECT_NE(IndexOf("c:Update"), SIZE_MAX);
  EXPECT_LT(IndexOf("b:OnDisable"), IndexOf("b:OnDestroy"));
  // a and c are left.
  EXPECT_EQ(scene().objectCount(), 2u);
}

TEST_F(ObjectModelTest, DestroyingAParentDestroysItsChildren) {
  GameObject& parent = scene().CreateGameObject("parent");
  GameObject& child = scene().CreateGameObject("child", &parent.transform());
  AddProbe(child);
  Ref<GameObject> childRef(child);
  // Only the parent is named; the child must be freed with it and still hear its own OnDestroy.
  engine::Destroy(parent);
  engine.Step();
  EXPECT_FALSE(childRef);
  EXPECT_NE(IndexOf("child:OnDestroy"), SIZE_MAX);
}

TEST_F(ObjectModelTest, DeactivatingAParentDisablesChildrenAndStopsTheirUpdates) {
  GameObject& parent = scene().CreateGameObject("parent");
  GameObject& child = scene().CreateGameObject("child", &parent.transform());
  AddProbe(child);
  engine.Step();
  parent.SetActive(false);
  // activeSelf is the child's own switch, which the parent does not touch; activeInHierarchy also
  // takes the ancestors into account.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  // No Step since SetActive: the disabling reaches the children within that call.
  EXPECT_EQ(log.back(), "child:OnDisable");
  log.clear();
  engine.Step();
  EXPECT_TRUE(log.empty());
}

TEST_F(ObjectModelTest, SceneChangeDestroysTheOldSceneButKeepsPersistentObjects) {
  GameObject& keeper = scene().CreateGameObject("keeper");
  GameObject& gone = scene().CreateGameObject("gone");
  // Moves the object into the persistent scene, which a load does not clear.
  engine.scenes().DontDestroyOnLoad(keeper);
  Ref<GameObject> keeperRef(keeper), goneRef(gone);
  engine.scenes().RegisterScene("Next", [](engine::Scene&, std::string&) { return true; });
  engine.scenes().LoadScene("Next");
  EXPECT_TRUE(goneRef) << "a requested load waits for the end of the frame";
  engine.Step();
  EXPECT_EQ(engine.scenes().activeSceneName(), "Next");
  EXPECT_FALSE(goneRef);
  // Asserted, not just expected, because the next line reads through the ref.
  ASSERT_TRUE(keeperRef);
  EXPECT_EQ(&keeperRef->scene(), &engine.scenes().persistentScene());
}

TEST_F(ObjectModelTest, FailedSceneBuildReportsAndLeavesNothingAwake) {
  engine.scenes().RegisterScene("Broken", [this](engine::Scene& s, std::string& error) {
    // Would log an Awake if waking did not wait for the builder to succeed.
    AddProbe(s.CreateGameObject("half"));
    error = "Broken.json: object \"half\": bad";
    return false;
  });
  EXPECT_FALSE(engine.scenes().LoadSceneNow("Broken"));
  EXPECT_EQ(engine.scenes().lastError(), "Broken.json: object \"half\": bad");
  // The half-built object never woke, so it is thrown away without an OnDisable or OnDestroy
  // either.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(scene().objectCount(), 0u);
  // A name that was never registered fails in the same way, and the error has to say which name it
  // was.
  EXPECT_FALSE(engine.scenes().LoadSceneNow("Missing"));
  EXPECT_NE(engine.scenes().lastError().find("Missing"), std::string::npos);
}

TEST_F(ObjectModelTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
  Probe& p = AddProbe(scene().CreateGameObject("p"));
  // The probe has already woken by now; what is held back is its Start, which must stay owed until
  // it is enabled.
  p.SetEnabled(false);
  engine.Step();
  EXPECT_EQ(IndexOf("p:Start"), SIZE_MAX);
  EXPECT_EQ(IndexOf("p:Update"), SIZE_MAX);
  p.SetEnabled(true);
  engine.Step();
  EXPECT_LT(IndexOf("p:Start"), IndexOf("p:Update"));
}


// The list of components waiting to start is not scanned again while nothing
// could have made one ready; every way of making one ready must still reach it,
// however many idle frames it has waited.
TEST(ObjectModelWaitingStartTest, EveryWayOfBecomingReadyStartsAWaitingComponent) {
  struct Case {
    const char* what;
    // wait must keep the probe from starting through the idle frames; ready then removes that
    // obstacle by the one route the case is about.
    std::function<void(Probe&, GameObject& parent)> wait, ready;
    bool updates = true;  // false: started, but not enabled by a bracket (see docs/engine/objects.md)
  };
  const std::vector<Case> cases = {
      {"enabled", [](Probe& p, GameObject&) { p.SetEnabled(false); }, [](Probe& p, GameObject&) { p.SetEnabled(true); }},
      {"its object activated", [](Probe& p, GameObject&) { p.gameObject().SetActive(false); },
       [](Probe& p, GameObject&) { p.gameObject().SetActive(true); }},
      {"its parent activated", [](Probe&, GameObject& parent) { parent.SetActive(false); },
       [](Probe&, GameObject& parent) { parent.SetActive(true); }},
      {"moved out from under an inactive parent",
       [](Probe&, GameObject& parent) { parent.SetActive(false); },
       [](Probe& p, GameObject&) { p.transform().SetParent(nullptr); }},
      {"activated inside a construction bracket",
       [](Probe& p, GameObject&) { p.gameObject().SetActive(false); },
       [](Probe& p, GameObject&) {
         // The probe starts after this, but the case expects no Update, hence the false below.
         p.scene().BeginConstruction();
         p.gameObject().SetActive(true);
         p.scene().EndConstruction();
       },
       false},
      {"enabled by another component's Start",
       [](Probe& p, GameObject&) { p.SetEnabled(false); },
       [](Probe& p, GameObject& parent) {
         // Given no log, so its own Start cannot be mistaken for the waiting probe's.
         Probe& starter = parent.AddComponent<Probe>();
         // Runs during the next Step's starts, so the waiting probe becomes ready in the middle of
         // that work and must still start and update in the same frame.
         starter.onStart = [target = Ref<Probe>(p)](Probe&) { target->SetEnabled(true); };
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::vector<std::string> log;
    Engine engine;
    engine::Scene& scene = engine.scenes().activeScene();
    GameObject& parent = scene.CreateGameObject("parent");
    Probe& waiting = scene.CreateGameObject("p", &parent.transform()).AddComponent<Probe>(&log);
    test.wait(waiting, parent);
    // Several idle frames, so that the waiting list has had the chance to be skipped before ready
    // is called.
    engine.StepFrames(3);
    ASSERT_EQ(std::count(log.begin(), log.end(), "p:Start"), 0);
    test.ready(waiting, parent);
    engine.Step();
    // The search for the Update begins here, so only one that follows the Start counts.
    const auto start = std::find(log.begin(), log.end(), "p:Start");
    ASSERT_NE(start, log.end());
    EXPECT_EQ(std::find(start, log.end(), "p:Update") != log.end(), test.updates);
  }
}
// World transforms through a parent chain, and re-parenting with and without keeping the world pose.
TEST(TransformTest, WorldPoseComposesThroughParents) {
  Engine engine;
  engine::Scene& scene = engine.scenes().activeScene();
  GameObject& parent = scene.CreateGameObject("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalRotation(90);
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& child = scene.CreateGameObject("child", &parent.transform());
  // Scale, then turn, then move: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and moves
  // by (10, 0) to (10, 2).
  child.transform().SetLocalPosition({1, 0, 0});

  const Vec3 world = child.transform().position();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.y, 2, 1e-4);
  EXPECT_FLOAT_EQ(child.transform().rotation(), 90);

  // The same steps backwards: less the parent's position it is (0, -4), turned back (-4, 0),
  // halved (-2, 0).
  child.transform().SetPosition({10, -4, 0});
  EXPECT_NEAR(child.transform().localPosition().x, -2, 1e-4);
  EXPECT_NEAR(child.transform().localPosition().y, 0, 1e-4);

  const Vec3 before = child.transform().position();
  // With true the local values are rewritten to hold the world pose, so the parent's scale of 2
  // passes to the child.
  child.transform().SetParent(nullptr, true);
  EXPECT_NEAR(child.transform().position().x, before.x, 1e-4);
  EXPECT_NEAR(child.transform().position().y, before.y, 1e-4);
  EXPECT_FLOAT_EQ(child.transform().lossyScale().x, 2);

  // With false the local position stays (10, -4) and is now read in the parent's space, so the
  // child lands at world (18, 20).
  child.transform().SetParent(&parent.transform(), false);
  EXPECT_NEAR(child.transform().localPosition().x, before.x, 1e-4) << "local values kept as they were";
  EXPECT_EQ(parent.transform().Find("child"), &child.transform());
}

// The physics sync skips a transform whose chain stamp did not move, so every
// change of a world pose must move it, and a set to the value it has must not.
struct StampCase {
  const char* name;
  std::function<void(engine::Transform& root, engine::Transform& mid, engine::Transform& leaf)> change;
  bool moves;  // the leaf's chain stamp
};

TEST(TransformTest, TheChainStampMovesWithEveryChangeUpTheChainAndOnlyThen) {
  using T = engine::Transform;
  const StampCase cases[] = {
      {"leaf moved", [](T&, T&, T& l) { l.SetLocalPosition({1, 2, 0}); }, true},
      {"root moved", [](T& r, T&, T&) { r.SetPosition({0, 1, 0}); }, true},
      {"middle turned", [](T&, T& m, T&) { m.SetRotation(30); }, true},
      {"root scaled", [](T& r, T&, T&) { r.SetLocalScale({2, 1, 1}); }, true},
      {"leaf reparented", [](T& r, T&, T& l) { l.SetParent(&r); }, true},
      {"middle unparented", [](T&, T& m, T&) { m.SetParent(nullptr); }, true},
      {"same values set", [](T& r, T& m, T& l) {
         // Each setter gets the value already in place, SetParent included, and must notice that
         // nothing changed.
         r.SetLocalPosition(r.localPosition());
         m.SetRotation(m.rotation());
         l.SetLocalScale(l.localScale());
         l.SetParent(&m);
       }, false},
      {"a sibling moved", [](T& r, T&, T&) { r.GetChild(1)->SetLocalPosition({5, 0, 0}); }, false},
  };
  for (const StampCase& c : cases) {
    Engine engine;
    engine::Scene& scene = engine.scenes().activeScene();
    GameObject& root = scene.CreateGameObject("root");
    root.transform().SetLocalPosition({3, 0, 0});
    GameObject& mid = scene.CreateGameObject("mid", &root.transform());
    // Made after mid, so it is the root's child 1, the one that the last case moves. It is not on
    // the leaf's chain.
    scene.CreateGameObject("sibling", &root.transform());
    GameObject& leaf = scene.CreateGameObject("leaf", &mid.transform());
    // Read once the hierarchy stands, so that building it does not count as a change.
    const uint64_t before = leaf.transform().chainStamp();
    c.change(root.transform(), mid.transform(), leaf.transform());
    EXPECT_EQ(leaf.transform().chainStamp() != before, c.moves) << c.name;
  }
}

TEST(TransformTest, ParentingIntoOwnDescendantIsRefused) {
  Engine engine;
  engine::Scene& scene = engine.scenes().activeScene();
  GameObject& a = scene.CreateGameObject("a");
  GameObject& b = scene.CreateGameObject("b", &a.transform());
  // Would close a loop, and a walk up the parents would then never end. The call leaves both links
  // as they were.
  a.transform().SetParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(b.transform().parent(), &a.transform());
}

}  // namespace
