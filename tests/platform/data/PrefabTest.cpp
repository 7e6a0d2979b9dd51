/*
 * Creates objects from prefabs in three ways, through scene files, Instantiate calls and clones of
 * live objects, and checks their fields, references, poses and wake order. The shared rule is that
 * a reference inside the copied tree must point into the same copy, while one to an outside object
 * stays as it was. The log shows when Awake and Start ran, so tests clear it just before the step
 * they measure. Names and values come from the fixture scenes and prefabs.
 */
#include <gtest/gtest.h>

#include "DataTestTypes.h"
#include "platform/data/Instantiate.h"

namespace data_test {
namespace {

using engine::GameObject;
using engine::data::Prefab;

using DataPrefab = DataFixture;

TEST_F(DataPrefab, InstancesHaveTheirOwnIdsTakeOverridesAndAddedParts) {
  Load("Level");
  GameObject& coin1 = Object("coin1");  // the id names an instance that has no name
  GameObject& gold = Object("Gold");
  // Find follows a path of child names from this instance's own root, which gives an independent
  // way to reach the icon that peer should point at.
  Probe& icon1 = *coin1.transform().Find("Body/Icon")->gameObject().GetComponent<Probe>();
  GameObject& goldBody = gold.transform().Find("Body")->gameObject();
  Probe& goldIcon = *gold.transform().Find("Body/Icon")->gameObject().GetComponent<Probe>();

  EXPECT_EQ(coin1.tag, "Coin");
  EXPECT_EQ(coin1.transform().localPosition(), Vec3(3, 2, 0));
  EXPECT_EQ(coin1.GetComponent<Probe>()->value, 1);
  EXPECT_EQ(coin1.GetComponent<Probe>()->peer.get(), &icon1);  // its own icon, not the other instance's

  // GetComponents returns the prefab's own Probe first and the one the scene added after it; the
  // indexes below rely on that order.
  const std::vector<Probe*> goldProbes = gold.GetComponents<Probe>();
  ASSERT_EQ(goldProbes.size(), 2u);
  EXPECT_EQ(goldProbes[0]->value, 2);
  EXPECT_EQ(goldProbes[0]->peer.get(), &goldIcon);
  EXPECT_EQ(goldIcon.label, "gold icon");
  EXPECT_EQ(goldIcon.peer.get(), &ProbeOn("target"));  // an override's reference reads the scene's ids
  EXPECT_FALSE(goldBody.activeSelf());
  EXPECT_EQ(goldBody.transform().localPosition(), Vec3(0, 1, 0));
  EXPECT_EQ(goldProbes[1]->label, "extra");
  EXPECT_EQ(goldProbes[1]->peer.get(), &icon1);  // "#coin1.icon" reaches into another instance
  EXPECT_EQ(ProbeOn("tail").peer.get(), goldProbes[0]);
  EXPECT_EQ(ProbeOn("tail").transform().parent(), &gold.transform());

  // The watcher's references reach into instances from outside: one into gold, one through a
  // nested instance down to the icon of pair's left coin.
  const std::vector<Probe*> watcher = Object("watcher").GetComponents<Probe>();
  ASSERT_EQ(watcher.size(), 2u);
  EXPECT_EQ(watcher[0]->peer.get(), &goldIcon);
  GameObject& pair = Object("pair");
  EXPECT_EQ(watcher[1]->peer.get(), pair.transform().Find("left/Body/Icon")->gameObject().GetComponent<Probe>());
}

TEST_F(DataPrefab, OverridesOfANestedInstanceApplyOutermostLast) {
  Load("Level");
  GameObject& pair = Object("pair");
  GameObject& right = pair.transform().Find("right")->gameObject();
  EXPECT_EQ(right.GetComponent<Probe>()->value, 6);         // the scene's override wins over the prefab's 5
  EXPECT_EQ(right.GetComponent<Probe>()->label, "right");   // the prefab's override still holds where the scene says nothing
  EXPECT_EQ(right.transform().localPosition(), Vec3(1, 0, 0));
}

TEST_F(DataPrefab, InstantiateWakesAtOnceAndStartsBeforeTheFirstUpdate) {
  Load("Nested");
  std::string error;
  Prefab* coin = assets.LoadPrefab("Coin", error);
  ASSERT_NE(coin, nullptr) << error;
  GameObject& world = Object("world");
  // Drops what loading the scene logged, so the list below holds just the two instances.
  Log().clear();

  GameObject* a = engine::Instantiate(*coin, scene(), Vec3(4, 5, 0), &world.transform());
  GameObject* b = engine::Instantiate(*coin, scene(), Vec3(0, 0, 0));
  ASSERT_TRUE(a && b);
  // The root wakes before its child, yet its log line already has the icon's label. So fields and
  // references across the whole copy are filled in before the first Awake runs.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Awake coin peer=icon", "Awake icon peer=-", "Awake coin peer=icon",
                                             "Awake icon peer=-"}));
  EXPECT_EQ(a->transform().parent(), &world.transform());
  EXPECT_NEAR(a->transform().position().x, 4.0f, 1e-5f);  // a world position, under a moved and turned parent
  EXPECT_NEAR(a->transform().position().y, 5.0f, 1e-5f);
  EXPECT_EQ(a->name, "Coin");
  // Each copy's internal reference points into that copy.
  EXPECT_EQ(a->GetComponent<Probe>()->peer.get(), a->transform().Find("Body/Icon")->gameObject().GetComponent<Probe>());
  EXPECT_EQ(b->GetComponent<Probe>()->peer.get(), b->transform().Find("Body/Icon")->gameObject().GetComponent<Probe>());

  // Start waits for the frame: the exact log above has no Start lines, and after one Step there
  // are two, one for each copy.
  engine.Step();
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "Start coin"), 2);
}

TEST_F(DataPrefab, UnderAParentTheTemplatePoseIsKept) {
  Load("Nested");
  std::string error;
  Prefab* pair = assets.LoadPrefab("Pair", error);
  ASSERT_NE(pair, nullptr) << error;
  // This overload takes no position and finds the scene through the parent. The pose is kept as a
  // local one, so it moves with the parent, unlike the world position given in the test above.
  GameObject* made = engine::Instantiate(*pair, Object("world").transform());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(made->transform().Find("right")->localPosition(), Vec3(1, 0, 0));
}

TEST_F(DataPrefab, AFailedInstantiateLeavesNothingAwake) {
  Load("Nested");
  // Counted after the scene is loaded, so the comparison at the end covers just what the failed
  // attempt added.
  const size_t before = scene().objectCount();
  std::string error;
  Prefab* broken = assets.LoadPrefab("Broken", error);
  ASSERT_NE(broken, nullptr) << error;  // its shape is fine; the misspelt field shows when bound
  Log().clear();
  EXPECT_EQ(engine::data::InstantiatePrefab(*broken, scene(), nullptr, Vec3(), error), nullptr);
  EXPECT_EQ(error, R"(data_format/prefabs/Broken.json: object "Broken/Body" component "Probe": unknown field "lable")");
  EXPECT_TRUE(Log().empty());
  // The count is read after a frame, which gives removal of the half-built objects time to finish.
  // The log is checked before it, so a Start in that frame would not be noticed.
  engine.Step();
  EXPECT_EQ(scene().objectCount(), before);
}

TEST_F(DataPrefab, CheckingAPrefabBindsItWithoutWakingAnything) {
  std::string error;
  Prefab* coin = assets.LoadPrefab("Coin", error);
  Prefab* broken = assets.LoadPrefab("Broken", error);
  ASSERT_TRUE(coin && broken) << error;
  // The fixture's member is also named engine, but a name before :: is looked up among namespaces
  // and types only, so both uses work side by side.
  EXPECT_TRUE(engine::data::CheckPrefab(*coin, engine, error)) << error;
  EXPECT_FALSE(engine::data::CheckPrefab(*broken, engine, error));
  EXPECT_EQ(error, R"(data_format/prefabs/Broken.json: object "Broken/Body" component "Probe": unknown field "lable")");
  EXPECT_TRUE(Log().empty());
  // No scene file was loaded, so zero means that the checks left nothing in the active scene,
  // after the failed one as well.
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(DataPrefab, ACloneCopiesFieldsAndPointsInternalReferencesAtTheCopies) {
  Load("Nested");
  GameObject& world = Object("world");
  GameObject& holder = Object("Holder");
  GameObject& door = Object("door");
  Everything& original = *holder.GetComponent<Everything>();
  // Point the holder at things inside the copied tree as well as outside it.
  GameObject& inner = engine.scenes().activeScene().CreateGameObject("inner", &holder.transform());
  Probe& innerProbe = inner.AddComponent<Probe>();
  innerProbe.label = "inner";
  // The inner probe points out of the tree while the holder points into it, so one clone covers
  // both directions.
  innerProbe.peer = door.GetComponent<Probe>();
  original.probe = &innerProbe;
  original.anchor = &inner.transform();
  std::string error;
  // This call lands at index 2, after the two that the scene file gives the holder, and its target
  // lies inside the tree to be copied.
  ASSERT_TRUE(original.onHit.AddPersistentCall(innerProbe, "SetCount", 7, methods, error)) << error;
  Log().clear();

  // The position is a world one: the copy must end at x = 9 even though its new parent is moved
  // and turned.
  GameObject* copy = engine::data::CloneObject(holder, &world.transform(), Vec3(9, 9, 0), Registries(), error);
  ASSERT_NE(copy, nullptr) << error;
  const Everything& cloned = *copy->GetComponent<Everything>();
  GameObject& copiedInner = copy->transform().Find("inner")->gameObject();
  Probe& copiedProbe = *copiedInner.GetComponent<Probe>();

  EXPECT_EQ(copy->name, "Holder");
  EXPECT_EQ(cloned.big, original.big);
  EXPECT_EQ(cloned.tint, original.tint);
  EXPECT_EQ(cloned.stats, original.stats);
  EXPECT_EQ(cloned.waves, original.waves);
  EXPECT_EQ(cloned.mood, original.mood);
  EXPECT_EQ(cloned.probe.get(), &copiedProbe);                 // inside: remapped
  EXPECT_EQ(cloned.anchor.get(), &copiedInner.transform());
  EXPECT_EQ(cloned.other.get(), &door);                        // outside: kept
  EXPECT_EQ(cloned.probes, original.probes);
  EXPECT_EQ(cloned.prefab, original.prefab);
  EXPECT_EQ(copiedProbe.peer, innerProbe.peer);
  ASSERT_EQ(cloned.onHit.persistentCalls().size(), 3u);
  // Targets of persistent calls are remapped like reference fields; otherwise the copy's event
  // would call the original's probe.
  EXPECT_EQ(cloned.onHit.persistentCalls()[2].target.get(), &copiedProbe);
  EXPECT_NEAR(copy->transform().position().x, 9.0f, 1e-5f);
  // The copied probe already has its label and its outside peer when it wakes, so cloning fills in
  // fields before Awake, as instantiating does.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Awake inner peer=door"}));
}

}  // namespace
}  // namespace data_test
