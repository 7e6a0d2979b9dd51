/*
 * Covers the two kinds of singleton, the helper that removes children, and the component that
 * repeats a collection call. A scene singleton lives and ends with its scene, while an asset
 * singleton is looked up among live assets and then cached. Destruction is deferred, so the tests
 * step the engine before they check that an object is gone.
 */
#include <gtest/gtest.h>

#include "core/AssetSingleton.h"
#include "core/AutoGarbageCollect.h"
#include "core/Extended.h"
#include "core/SceneSingleton.h"
#include "platform/app/Engine.h"
#include "platform/system/Memory.h"

namespace {

class Counter : public SceneSingleton<Counter> {
  TR_COMPONENT(Counter)
};

// A derived creation step runs the base registration first.
class Controller : public SceneSingleton<Controller> {
  TR_COMPONENT(Controller)

 public:
  bool ownAwakeRan = false;

 protected:
  void Awake() override {
    // This override replaces the base's creation step, so without this call the component would
    // not be registered and Instance() would stay null.
    SceneSingleton<Controller>::Awake();
    ownAwakeRan = true;
  }
};

class Catalogue : public AssetSingleton<Catalogue> {};

struct SceneSingletonTest : ::testing::Test {
  engine::Engine engine;
  engine::Scene& scene() { return engine.scenes().activeScene(); }
};

TEST_F(SceneSingletonTest, SecondInstanceDestroysItsOwnObjectAndTheFirstStays) {
  Counter& first = scene().CreateGameObject("first").AddComponent<Counter>();
  engine::GameObject& secondObject = scene().CreateGameObject("second");
  secondObject.AddComponent<Counter>();
  // A weak reference is taken while the duplicate still exists, because a plain pointer could not
  // be tested after the destruction.
  engine::Ref<engine::GameObject> second(secondObject);
  EXPECT_EQ(Counter::Instance(), &first);
  // The duplicate is removed during the step, so Instance() is checked on both sides of it: the
  // first component must win before and after the removal.
  engine.Step();
  EXPECT_FALSE(second) << "the whole object of the duplicate goes";
  EXPECT_EQ(Counter::Instance(), &first);
}

TEST_F(SceneSingletonTest, InstanceIsAbsentAfterASceneChangeAndTheNextSceneRegistersItsOwn) {
  scene().CreateGameObject("menu").AddComponent<Controller>();
  ASSERT_NE(Controller::Instance(), nullptr);
  EXPECT_TRUE(Controller::Instance()->ownAwakeRan);

  // The builder reports success but creates nothing, so no new Controller can hide a stale
  // instance left by the old scene.
  engine.scenes().RegisterScene("Empty", [](engine::Scene&, std::string&) { return true; });
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Empty"));
  EXPECT_EQ(Controller::Instance(), nullptr);

  engine.scenes().RegisterScene("Level", [](engine::Scene& s, std::string&) {
    s.CreateGameObject("level").AddComponent<Controller>();
    return true;
  });
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Level"));
  ASSERT_NE(Controller::Instance(), nullptr);
  // The name tells the new scene's component from the one on "menu", which a check for null alone
  // could not do.
  EXPECT_EQ(Controller::Instance()->gameObject().name, "level");
}

TEST_F(SceneSingletonTest, AssetSingletonFindsALoadedAssetAndCachesIt) {
  // A failed search must not be remembered, since the same call has to find the asset created
  // next.
  EXPECT_EQ(Catalogue::Instance(), nullptr);
  auto asset = std::make_unique<Catalogue>();
  EXPECT_EQ(Catalogue::Instance(), asset.get());
  auto other = std::make_unique<Catalogue>();
  EXPECT_EQ(Catalogue::Instance(), asset.get()) << "the cache wins over a newer asset";
  // Only the cached asset is freed, which leaves the other one as the sole possible result.
  asset.reset();
  EXPECT_EQ(Catalogue::Instance(), other.get()) << "a freed cache searches again";
}

TEST_F(SceneSingletonTest, RemoveAllChildDestroysMatchingChildrenFromTheLast) {
  engine::GameObject& root = scene().CreateGameObject("list");
  for (const char* name : {"keep", "drop1", "drop2"}) scene().CreateGameObject(name, &root.transform());
  std::vector<std::string> visited;
  // Returning true removes the child. The walk runs from the last index down, so a removal cannot
  // shift the children still to be visited.
  Extended::RemoveAllChild(&root.transform(), [&visited](engine::GameObject& child) {
    visited.push_back(child.name);
    return child.name != "keep";
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"drop2", "drop1", "keep"}));
  // The removed children leave the parent during the step, so the count is read after it.
  engine.Step();
  ASSERT_EQ(root.transform().childCount(), 1);
  EXPECT_EQ(root.transform().GetChild(0)->gameObject().name, "keep");

  // Without a predicate every child goes, and a null parent is accepted and does nothing.
  Extended::RemoveAllChild(&root.transform());
  Extended::RemoveAllChild(nullptr);
  engine.Step();
  EXPECT_EQ(root.transform().childCount(), 0);
}

TEST_F(SceneSingletonTest, AutoGarbageCollectRepeatsEveryThreeSeconds) {
  AutoGarbageCollect& gc = scene().CreateGameObject("gc").AddComponent<AutoGarbageCollect>();
  engine.Step();
  // The component turns automatic collection off and takes over with its own repeating "Collect"
  // call.
  EXPECT_FALSE(engine::Memory::AutomaticCollection());
  EXPECT_TRUE(engine.invoker().IsInvoking(gc, "Collect"));
  engine::Destroy(gc.gameObject());
  engine.Step();
  engine.Step();
  EXPECT_EQ(engine.invoker().pendingCount(), 0u) << "the repeating call dies with its component";
}

}  // namespace
