/*
 * Loads data assets from JSON files through the fixture's asset database. It checks that an asset
 * is loaded once and shared, that loaded assets can be found by type, that a bad one fails with an
 * exact message and leaves nothing behind, and that a loader can be registered for another folder.
 * The first part of an asset's path picks the loader, and the type asked for must match what was
 * loaded.
 */
#include <gtest/gtest.h>

#include "DataTestTypes.h"

namespace data_test {
namespace {

using engine::data::Asset;
using engine::data::Prefab;

using DataAsset = DataFixture;

TEST_F(DataAsset, LoadsOnceAndSharesTheObject) {
  Catalogue* catalogue = assets.Load<Catalogue>("data/Catalogue");
  ASSERT_NE(catalogue, nullptr) << assets.lastError();
  ASSERT_EQ(catalogue->entries.size(), 2u);
  EXPECT_EQ(catalogue->entries[0].skinName, "7");
  EXPECT_EQ(catalogue->entries[0].mood, Mood::Angry);
  EXPECT_EQ(catalogue->entries[1].mood, Mood::Calm);
  // Too large for 32 bits, so the price has to be read and kept in a wider type.
  EXPECT_EQ(catalogue->entries[1].price, 5000000000);
  EXPECT_EQ(catalogue->basePrice, 250);
  EXPECT_EQ(catalogue->name, "Catalogue");
  EXPECT_EQ(catalogue->path(), "data/Catalogue");
  std::string error;
  // The reference in the file leads to the very object that loading the prefab by name returns,
  // not to a copy.
  EXPECT_EQ(catalogue->itemPrefab.get(), assets.LoadPrefab("Coin", error));
  EXPECT_EQ(assets.Load<Catalogue>("data/Catalogue"), catalogue);
}

TEST_F(DataAsset, LoadedAssetsOfATypeCanBeFound) {
  // Nothing has been loaded yet; finding does not load anything itself.
  EXPECT_TRUE(assets.FindAll<Catalogue>().empty());
  std::string error;
  ASSERT_TRUE(assets.LoadAll("data", error)) << error;  // its bad/ subfolder is not listed
  const std::vector<Catalogue*> all = assets.FindAll<Catalogue>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->path(), "data/Catalogue");
  EXPECT_EQ(all[1]->path(), "data/Second");
  EXPECT_EQ(assets.Find<Catalogue>(), all[0]);
  EXPECT_EQ(assets.FindAll<Prefab>().size(), 1u);  // Coin, through the catalogue's reference

  // A singleton asset looks through every live object; assets are objects too.
  Catalogue* seen = nullptr;
  // The callback returns true to go on and false to stop, so the walk ends at the first Catalogue.
  // The cast yields null for objects of other types.
  engine::ObjectTable::ForEach([&seen](engine::Object& o) {
    seen = dynamic_cast<Catalogue*>(&o);
    return seen == nullptr;
  });
  EXPECT_EQ(seen, all[0]);
}

// Messages are compared in full. They name the file, the asset type and the way to the field, down
// to the element of a list, as in "entries[0].mood".
TEST_F(DataAsset, BadAssetsFailNamingFileAndField) {
  struct Case {
    const char* path;
    const char* error;
  };
  const Case cases[] = {
      {"data/bad/UnknownType", R"(data_format/data/bad/UnknownType.json: asset "Nope": unknown data asset type)"},
      {"data/bad/Misspelt", R"(data_format/data/bad/Misspelt.json: asset "Catalogue": unknown field "entrys")"},
      {"data/bad/SceneRef", R"(data_format/data/bad/SceneRef.json: asset "Catalogue": field "itemPrefab": )"
                            R"(expected an asset reference "@folder/name", got "#coin")"},
      {"data/bad/BadEnum", R"(data_format/data/bad/BadEnum.json: asset "Catalogue": field "entries[0].mood": )"
                           R"(unknown value "Sad" (one of Calm, Angry))"},
      // Read fine, refused by the asset's own check.
      {"data/bad/NegativePrice", R"(data_format/data/bad/NegativePrice.json: asset "Catalogue": )"
                                 R"(field "basePrice": a price is at least 0)"},
      {"data/Missing", R"(data_format/data/Missing.json: file not found)"},
      {"prefabs/Coin", R"("@prefabs/Coin" is a Prefab, not the type asked for)"},
      {"sounds/Jump", R"(no loader for assets in "sounds/")"},
      {"Catalogue", R"(bad asset path "Catalogue": expected "folder/name")"},
      {"data/../data/Catalogue", R"(bad asset path "data/../data/Catalogue": expected "folder/name")"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(assets.Load<Catalogue>(c.path, error), nullptr) << c.path;
    EXPECT_EQ(error, c.error);
  }
  // This includes the negative price, which was read completely before its check refused it.
  EXPECT_TRUE(assets.FindAll<Catalogue>().empty());  // failures leave nothing behind
}

// Stands in for an asset kind that another subsystem loads.
class Skeleton final : public Asset {
 public:
  const char* TypeName() const override { return "Skeleton"; }
  // Keeps what the loader was given, so the test can see which path reached it.
  std::string source;
};

TEST_F(DataAsset, OtherSubsystemsAddLoadersForTheirFolders) {
  // Registered under the folder's name, so this loader gets the paths that begin with
  // "skeletons/".
  assets.RegisterLoader("skeletons", [](engine::data::AssetDatabase& db, const std::string& path, std::string&) {
    auto skeleton = std::make_unique<Skeleton>();
    // The loader opens no file. It records the readable form of the path, in which
    // "skeletons/Ball" becomes "data_format/skeletons/Ball.json".
    skeleton->source = db.DisplayPath(path);
    return skeleton;
  });
  Skeleton* ball = assets.Load<Skeleton>("skeletons/Ball");
  ASSERT_NE(ball, nullptr) << assets.lastError();
  EXPECT_EQ(ball->source, "data_format/skeletons/Ball.json");
  // The loader never sets the path; the database does so on the object it gets back.
  EXPECT_EQ(ball->path(), "skeletons/Ball");
}

}  // namespace
}  // namespace data_test
