/*
 * Loads small scene files through the engine and checks the result: live objects with bound fields
 * for good files, an exact error text for bad ones. Good files go through Load, after which
 * objects are looked up by name or the log is read. Names and files that must be refused go
 * straight to LoadSceneNow, which returns false and leaves its text in lastError. The
 * parameterised suite takes a scene and its complete message from each row, and also checks that
 * the failed load leaves no object and no log entry behind.
 */
#include <gtest/gtest.h>

#include "DataTestTypes.h"

namespace data_test {
namespace {

using engine::GameObject;

using DataSceneFile = DataFixture;

TEST_F(DataSceneFile, NestedSceneBindsEveryKindOfField) {
  Load("Nested");
  GameObject& world = Object("world");
  GameObject& door = Object("door");
  GameObject& holder = Object("Holder");
  GameObject& spare = Object("spare");

  // Plain object keys come first, then the component fields, then references. The later checks
  // compare addresses with the objects looked up above, so they prove identity and not just equal
  // content.
  EXPECT_EQ(world.tag, "World");
  EXPECT_EQ(world.layer, 3);
  EXPECT_EQ(world.transform().localPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(world.transform().localRotation(), 90.0f);
  EXPECT_EQ(world.transform().localScale(), Vec3(2, 2, 1));  // a flat scale keeps depth 1
  EXPECT_EQ(door.transform().parent(), &world.transform());
  EXPECT_EQ(holder.transform().parent(), &world.transform());
  EXPECT_EQ(door.transform().localPosition(), Vec3(0, 5, 1));
  EXPECT_FALSE(door.activeSelf());
  // Two of the three children are door and holder. The exact count also fails if the loader drops
  // a child or adds one twice.
  EXPECT_EQ(world.transform().childCount(), 3);

  const Everything& e = *holder.GetComponent<Everything>();
  EXPECT_TRUE(e.flag);
  EXPECT_EQ(e.count, -3);
  // Larger than 32 bits can hold (4294967296 is already past the end), so the value must travel
  // through a 64-bit path from the file to the field.
  EXPECT_EQ(e.big, 9000000000);
  EXPECT_EQ(e.speed, 2.5f);
  EXPECT_EQ(e.label, "hi");
  EXPECT_EQ(e.size, Vec2(1, 2));
  EXPECT_EQ(e.offset, Vec3(1, 2, 3));
  // Colour channels are bytes divided by 255: 128 gives about 0.502 and 64 about 0.251, the last
  // one being alpha.
  EXPECT_EQ(e.tint, Color(1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f));
  EXPECT_EQ(e.mood, Mood::Angry);
  EXPECT_EQ(e.stats, (Stats{5, 1.5f, {"Red", "Blue"}}));
  // The assertion ends the test on a wrong size, because the next lines index into the list.
  ASSERT_EQ(e.waves.size(), 2u);
  EXPECT_EQ(e.waves[0], (Stats{1, 0.0f, {}}));
  EXPECT_EQ(e.waves[1], (Stats{2, 0.0f, {"x"}}));
  // The numbers are unsorted on purpose of the check: a list must keep the order of its file.
  EXPECT_EQ(e.numbers, (std::vector<int>{3, 1, 2}));

  const std::vector<Probe*> spareProbes = spare.GetComponents<Probe>();
  ASSERT_EQ(spareProbes.size(), 2u);
  // A disabled component still counts in GetComponents and can still be the target of a reference,
  // as e.probes[1] shows below.
  EXPECT_FALSE(spareProbes[1]->enabled());
  // door is inactive, yet references to it and to its Probe bind like any others.
  EXPECT_EQ(e.other.get(), &door);
  EXPECT_EQ(e.anchor.get(), &world.transform());
  EXPECT_EQ(e.probe.get(), door.GetComponent<Probe>());
  // An empty reference keeps its place in the list: three entries are expected although the last
  // one is null, so the positions of the others do not shift.
  ASSERT_EQ(e.probes.size(), 3u);
  EXPECT_EQ(e.probes[0].get(), door.GetComponent<Probe>());
  EXPECT_EQ(e.probes[1].get(), spareProbes[1]);  // "Probe[1]": the second of its type
  EXPECT_EQ(e.probes[2], nullptr);

  std::string error;
  // Both sides are pointers, so a field and a later load by name must yield the same shared asset,
  // not two equal copies.
  EXPECT_EQ(e.prefab.get(), assets.LoadPrefab("Coin", error));
  EXPECT_EQ(e.catalogue.get(), assets.Load<Catalogue>("data/Catalogue"));
  ASSERT_EQ(e.onHit.persistentCalls().size(), 2u);
  EXPECT_EQ(e.onHit.persistentCalls()[0].target.get(), door.GetComponent<Probe>());  // "#door": its Probe has Open
  EXPECT_EQ(e.onValue.persistentCalls().size(), 1u);
}

// "a" and "c" are each other's peer, so no waking order could satisfy both unless the references
// are bound before the first Awake. The log is compared as one sequence, which also fixes that
// Start follows the same object order as Awake. Start entries appear without a further call here,
// so Load itself runs far enough to produce them.
TEST_F(DataSceneFile, EveryAwakeOfTheFileRunsBeforeAnyStartAndSeesBoundReferences) {
  Load("Lifecycle");
  // "a" wakes first yet already sees "c", which comes later in the file.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Awake a peer=c", "Awake c peer=a", "Awake coin peer=icon",
                                             "Awake icon peer=-", "Start a", "Start c", "Start coin", "Start icon"}));
}

// One failing scene and the complete text expected in lastError. The scene also serves as the
// test's name, so it must be unique among the rows and hold nothing but letters, digits and
// underscores, as GoogleTest demands.
struct BadFile {
  const char* scene;
  const char* message;
};

// Each of these paths reaches a real scene file; a scene is named, never reached by a path.
TEST_F(DataSceneFile, PathsAreNotSceneNames) {
  // The spellings cover a leading "..", a leading ".", a ".." after a folder, and backslashes,
  // which separate folders on Windows but are ordinary characters in a POSIX file name. The same
  // refusal is expected for all four on any platform.
  for (const std::string name : {"../scenes/Nested", "./Nested", "sub/../Nested", "..\\scenes\\Nested"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(engine.scenes().LoadSceneNow(name));
    EXPECT_EQ(engine.scenes().lastError(), "bad scene name \"" + name + "\": a scene is named, not given by a path");
  }
  // The plain name must load after the refusals. This shows that the form of the name was the
  // reason, and that a failed load does not block the next one.
  EXPECT_TRUE(engine.scenes().LoadSceneNow("Nested")) << engine.scenes().lastError();
}

// WithParamInterface adds just the parameter. DataFixture already brings the GoogleTest base
// class, which TestWithParam would bring in a second time.
class DataSceneFileErrors : public DataFixture, public ::testing::WithParamInterface<BadFile> {};

TEST_P(DataSceneFileErrors, FailWithFileObjectComponentAndFieldAndLeaveNothingAwake) {
  EXPECT_FALSE(engine.scenes().LoadSceneNow(GetParam().scene));
  EXPECT_EQ(engine.scenes().lastError(), GetParam().message);
  // A load is all or nothing: zero objects is expected even when the error sits in a later field,
  // a nested list or a prefab instance.
  EXPECT_EQ(scene().objectCount(), 0u);
  // The macro evaluates what is streamed after it only on failure, so front() is not called on an
  // empty log.
  EXPECT_TRUE(Log().empty()) << Log().front();
}

// Adjacent string literals join without a space, so a piece that ends in a colon carries its own
// trailing blank. Messages narrow from file to object path, component and field; list positions
// count from 0, so "waves[1].colour" lies in the second wave. The index 4294967296 is 2 to the
// power 32, which would become 0 if cut to 32 bits and silently pick the first Probe.
INSTANTIATE_TEST_SUITE_P(
    Data, DataSceneFileErrors,
    ::testing::Values(
        BadFile{"BadMisspelt",
                R"(data_format/scenes/BadMisspelt.json: object "title/label" component "Probe": unknown field "lable")"},
        BadFile{"BadType", R"(data_format/scenes/BadType.json: object "thing" component "Probe": field "value": )"
                           R"(expected a whole number, got "three")"},
        BadFile{"BadNested",
                R"(data_format/scenes/BadNested.json: object "holder" component "Everything": )"
                R"(unknown field "waves[1].colour")"},
        BadFile{"BadComponent",
                R"(data_format/scenes/BadComponent.json: object "x/y" component "Nope": unknown component type)"},
        BadFile{"BadDangling", R"(data_format/scenes/BadDangling.json: object "thing" component "Probe": )"
                               R"(field "peer": no object with id "ghost")"},
        BadFile{"BadMethod", R"(data_format/scenes/BadMethod.json: object "holder" component "Everything": )"
                             R"(field "onHit[0]": unknown method "Opne" for object "door")"},
        BadFile{"BadArgument", R"(data_format/scenes/BadArgument.json: object "holder" component "Everything": )"
                               R"(field "onHit[0]": method "SetCount" of Probe takes an int, the call gives a float)"},
        BadFile{"BadRefType", R"(data_format/scenes/BadRefType.json: object "holder" component "Everything": )"
                              R"(field "probe": reference "#empty" has no Probe)"},
        BadFile{"BadAssetType", R"(data_format/scenes/BadAssetType.json: object "holder" component "Everything": )"
                                R"(field "prefab": reference "@data/Catalogue" is a Catalogue, not a Prefab)"},
        BadFile{"BadObjectKey", R"(data_format/scenes/BadObjectKey.json: object "x": unknown key "postion")"},
        BadFile{"BadPosition", R"(data_format/scenes/BadPosition.json: object "x": key "position": )"
                               R"(expected [x, y] or [x, y, z], got [1,"a"])"},
        BadFile{"BadDuplicateId", R"(data_format/scenes/BadDuplicateId.json: object "x": id "x" is used twice in this file)"},
        BadFile{"BadDuplicateKey", R"(data_format/scenes/BadDuplicateKey.json: duplicate key "value")"},
        // An index past int's range must not wrap around to component 0.
        BadFile{"BadIndex", R"(data_format/scenes/BadIndex.json: object "coin": set "Probe[4294967296]": )"
                            R"(expected "[path:]Type" or "[path:]Type[n]")"},
        BadFile{"BadRefIndex", R"(data_format/scenes/BadRefIndex.json: object "holder" component "Everything": )"
                               R"(field "probe": expected "#id/Type" or "#id/Type[n]", got "#target/Probe[4294967296]")"},
        BadFile{"BadDeep", R"(data_format/scenes/BadDeep.json: nested deeper than 256 levels)"},
        BadFile{"BadSyntax", R"(data_format/scenes/BadSyntax.json: parse error at line 1, column 25: )"
                             R"(syntax error while parsing object key - unexpected ','; expected string literal)"},
        BadFile{"BadOverride", R"(data_format/scenes/BadOverride.json: object "coin": set "Body/Nope:Probe": )"
                               R"(the prefab has no child "Body/Nope")"},
        // An override's error names the file that holds the override.
        BadFile{"BadOverrideField", R"(data_format/scenes/BadOverrideField.json: object "coin/Body/Icon" )"
                                    R"(component "Probe": unknown field "lable")"},
        // An error in the prefab's own content names the prefab, at the instance's place.
        BadFile{"BadInsidePrefab",
                R"(data_format/prefabs/Broken.json: object "inst/Body" component "Probe": unknown field "lable")"},
        BadFile{"BadMissingPrefab", R"(data_format/scenes/BadMissingPrefab.json: object "Nope": prefab "Nope": )"
                                    R"(data_format/prefabs/Nope.json: file not found)"},
        BadFile{"BadLoop", R"(data_format/prefabs/Loop.json: object "Loop/Loop": prefab "Loop": )"
                           R"(the prefab contains itself)"},
        BadFile{"BadReachIn", R"(data_format/scenes/BadReachIn.json: object "thing" component "Probe": )"
                              R"(field "peer": no object with id "nope" in "#coin")"},
        BadFile{"Missing", R"(data_format/scenes/Missing.json: file not found)"}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace data_test
