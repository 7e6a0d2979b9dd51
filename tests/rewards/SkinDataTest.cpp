// The skin catalogue: what the shipped file holds, what a bad file says at
// load, and the answers the screens and the player record take from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/data/AssetDatabase.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/storage/ScratchDir.h"
#include "player/UserDataController.h"
#include "rewards/RewardsRegistration.h"
#include "rewards/SkinData.h"

namespace {

using Names = std::vector<std::string>;

// Holds the catalogue at SkinData::kPath, so a failure here points at the data rather than at a
// hand-made sample. The database is a member beside the raw pointer because the catalogue comes
// from it, and both are used together for the length of one test.
struct ShippedCatalogue : ::testing::Test {
  engine::data::AssetDatabase assets;
  SkinData* catalogue = nullptr;

  void SetUp() override {
    // The catalogue refers to a skeleton, so the skeleton loader has to be registered before the
    // load.
    engine::SkeletonLoader::RegisterLoader(assets);
    catalogue = assets.Load<SkinData>(SkinData::kPath);
    // A fatal failure in SetUp keeps the test body from running, which is why the tests use the
    // pointer without a null check.
    ASSERT_NE(catalogue, nullptr) << assets.lastError();
  }
  // Keeps the order SkinsIn gives. The test of a new player's skins compares whole lists and
  // depends on that order.
  Names NamesIn(LocationType tab) const {
    Names out;
    for (const SkinInfo& s : catalogue->SkinsIn(tab)) out.push_back(s.skinName);
    return out;
  }
};

TEST_F(ShippedCatalogue, ListsEverySkinOfTheBallSkeletonOnce) {
  // A wearable skin is a pair in the skeleton, one part for each ball: "12_1" and "12_2". Counting
  // only the "_1" half and cutting its two last characters yields "12" once, and names without
  // that ending are passed over.
  std::set<std::string> fromSkeleton;
  for (const std::string& name : catalogue->skeleton->SkinNames())
    if (name.ends_with("_1")) fromSkeleton.insert(name.substr(0, name.size() - 2));
  std::set<std::string> listed;
  // The insert reports false for a name already in the set, so a duplicate fails by name. The set
  // comparison below could not see it.
  for (const SkinInfo& s : catalogue->skins) EXPECT_TRUE(listed.insert(s.skinName).second) << s.skinName;
  // Equality works both ways: it fails for a skeleton skin the catalogue forgot and for an entry
  // the skeleton cannot dress.
  EXPECT_EQ(listed, fromSkeleton);
}

// Each tab offers a real choice: owned skins to pick, level skins to play
// toward over the whole game, and a coin tab with something left to buy.
TEST_F(ShippedCatalogue, EachTabHasARealChoice) {
  const Names premium = NamesIn(LocationType::Premium);
  EXPECT_GE(premium.size(), 4u);
  for (const std::string& name : premium) {
    // The result is used without a null check because the name was just read from the same
    // catalogue.
    const SkinInfo* s = catalogue->Find(name);
    EXPECT_TRUE(s->unlockType == UnlockSkinType::Included || s->unlockType == UnlockSkinType::None) << name;
  }
  std::vector<int> levels;
  std::set<UnlockSkinType> rescueKinds;
  // One pass gathers both the kinds of unlock on offer and the levels waited for. The value counts
  // as a level only for a Level skin.
  for (const SkinInfo& s : catalogue->SkinsIn(LocationType::Rescue)) {
    rescueKinds.insert(s.unlockType);
    if (s.unlockType == UnlockSkinType::Level) levels.push_back(s.unlockValue);
  }
  // Fatal on purpose: min_element and max_element on an empty list would return its end, which
  // must not be dereferenced.
  ASSERT_GE(levels.size(), 6u);
  EXPECT_EQ(*std::min_element(levels.begin(), levels.end()), 5);
  // 75 is also the highest level the load accepts, so the last level skin sits exactly on the
  // limit.
  EXPECT_EQ(*std::max_element(levels.begin(), levels.end()), 75);
  EXPECT_TRUE(rescueKinds.contains(UnlockSkinType::Spin));
  EXPECT_TRUE(rescueKinds.contains(UnlockSkinType::DailyGift));
  const auto coinSkins = catalogue->SkinsIn(LocationType::Purchase);
  EXPECT_GE(coinSkins.size(), 6u);
  for (const SkinInfo& s : coinSkins) EXPECT_EQ(s.unlockType, UnlockSkinType::Coin) << s.skinName;
}

TEST_F(ShippedCatalogue, ANewPlayerOwnsThePremiumTabAndNothingElseOfTheCatalogue) {
  // The order matters: the reset clears the owned-skin rule, the registration puts it back, and
  // only then is the record loaded, so that the rule takes part in it.
  UserDataController::Reset();
  RegisterRewardsContent();  // the rule reads the loaded catalogue
  UserDataController::LoadUserData();
  const Names owned = UserDataController::GetTotalUnlockSKins();
  // A default that the premium tab lists too is not added a second time, so each name is expected
  // once, at its first place.
  Names expected{"0", "19", "20"};
  for (const std::string& name : NamesIn(LocationType::Premium))
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) expected.push_back(name);
  EXPECT_EQ(owned, expected) << "the defaults first, then the catalogue's in its order";
  // The record is static and outlives the fixture, so it is cleared again for whichever test runs
  // next.
  UserDataController::Reset();
}

// A small catalogue on a skeleton of two skins, "a" and "b", where only "a"
// has a showcase animation.
struct CatalogueFile : ::testing::Test {
  static constexpr const char* kSkeleton = R"({
    "bones": [{"name": "root"}],
    "skins": {"default": {}, "a_1": {}, "a_2": {}, "b_1": {}, "b_2": {}},
    "animations": {"ingame_premium_a": {"duration": 1}}
  })";

  ScratchDir dir;

  // Gives the empty string when the catalogue loads and the error text when it does not. The
  // fields are pasted in after the type entry, so they must be JSON members without the outer
  // braces. Both files are written anew on each call, so one case's catalogue replaces the one
  // before.
  std::string Load(const std::string& fields) {
    ScratchDir::Write(dir.path() / "skeletons" / "pair.json", kSkeleton);
    ScratchDir::Write(dir.path() / "data" / "Cat.json", R"({"type": "SkinData", )" + fields + "}");
    // Joining an empty name gives the path its closing separator, making the folder a prefix for
    // asset paths. A new database on each call means no catalogue from an earlier case can answer.
    engine::data::AssetDatabase assets((dir.path() / "").string());
    engine::SkeletonLoader::RegisterLoader(assets);
    std::string error;
    // The loaded object belongs with a database that ends here, so only whether the load succeeded
    // leaves the function.
    return assets.Load<SkinData>("data/Cat", error) ? "" : error;
  }
};

TEST_F(CatalogueFile, BadDataFailsTheLoadNamingFileSkinAndField) {
  const std::string skeleton = R"("skeleton": "@skeletons/pair", )";
  // The part each message starts with: the scratch folder's own name, the file and the asset type.
  // A skin listed twice therefore reads as this prefix followed by: skin "a": listed twice.
  const std::string where = dir.path().filename().string() + R"(/data/Cat.json: asset "SkinData": )";
  // The level limits are tried from both sides: 75 loads in the good case, while 0, which is what
  // a missing value amounts to, and 76 are refused.
  const struct {
    const char* name;
    std::string fields;
    std::string error;  // empty: loads
  } cases[] = {
      {"a good one", skeleton + R"("skins": [{"skinName": "a", "unlockType": "Included"},
          {"skinName": "b", "unlockType": "Level", "unlockValue": 75, "location": "Rescue"}])", ""},
      {"no skeleton", R"("skins": [])", R"(field "skeleton": the ball skeleton that holds the skins is missing)"},
      {"a skin the balls cannot wear", skeleton + R"("skins": [{"skinName": "c"}])",
       R"(skin "c": the skeleton has no skin "c_1")"},
      {"an Included skin without its showcase", skeleton + R"("skins": [{"skinName": "b", "unlockType": "Included"}])",
       R"(skin "b": an Included skin needs the animation "ingame_premium_b")"},
      {"a Level skin at level 0", skeleton + R"("skins": [{"skinName": "b", "unlockType": "Level"}])",
       R"(skin "b": field "unlockValue": a Level skin waits for a level from 1 to 75, got 0)"},
      {"a Level skin past the last level",
       skeleton + R"("skins": [{"skinName": "b", "unlockType": "Level", "unlockValue": 76}])",
       R"(skin "b": field "unlockValue": a Level skin waits for a level from 1 to 75, got 76)"},
      {"two Level skins of one level", skeleton + R"("skins": [{"skinName": "a", "unlockType": "Level", "unlockValue": 9},
          {"skinName": "b", "unlockType": "Level", "unlockValue": 9}])",
       R"(skin "b": field "unlockValue": level 9 already offers skin "a")"},
      {"a skin listed twice", skeleton + R"("skins": [{"skinName": "a"}, {"skinName": "a"}])",
       R"(skin "a": listed twice)"},
      {"a nameless skin", skeleton + R"("skins": [{"skinName": "a"}, {"unlockType": "Coin"}])",
       R"(field "skins[1].skinName": a skin needs a name)"},
      {"a negative price", skeleton + R"("baseCoinValue": -1, "skins": [])",
       R"(field "baseCoinValue": a price is at least 0)"},
      {"a misspelt unlock type", skeleton + R"("skins": [{"skinName": "a", "unlockType": "Coins"}])",
       R"(field "skins[0].unlockType": unknown value "Coins" (one of Coin, Level, Spin, DailyGift, Included, None))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Load(c.fields), c.error.empty() ? "" : where + c.error);
  }
}

TEST(SkinDataQueries, AnswerFromTheEntriesInCatalogueOrder) {
  SkinData data;
  // The names are deliberately out of order, so a sorted answer would fail. Coin skin "1" carries
  // the value 30 and stands ahead of level skin "2" with the same value, so a level search that
  // ignored the unlock type would return "1".
  data.skins = {{"4", UnlockSkinType::Included, 0, LocationType::Premium},
                {"1", UnlockSkinType::Coin, 30, LocationType::Purchase},
                {"2", UnlockSkinType::Level, 30, LocationType::Rescue},
                {"5", UnlockSkinType::None, 0, LocationType::Premium},
                {"3", UnlockSkinType::Included, 0, LocationType::Rescue},
                {"6", UnlockSkinType::Coin, 0, LocationType::Purchase}};
  EXPECT_TRUE(data.IsSkinPremium("4"));
  EXPECT_TRUE(data.IsSkinPremium("3")) << "Included, whatever its tab";
  EXPECT_FALSE(data.IsSkinPremium("5")) << "in the premium tab, but not Included";
  EXPECT_FALSE(data.IsSkinPremium("9")) << "not in the catalogue";
  // Included and None both count as owned, in any tab, so "3" from the rescue tab is in the list
  // while the Coin and Level entries are not.
  EXPECT_EQ(data.OwnedByEveryone(), (Names{"4", "5", "3"}));
  // Fatal because the next line reads the second element.
  ASSERT_EQ(data.SkinsIn(LocationType::Purchase).size(), 2u);
  EXPECT_EQ(data.SkinsIn(LocationType::Purchase)[1].skinName, "6");
  ASSERT_NE(data.FindLevelSkin(30), nullptr);
  EXPECT_EQ(data.FindLevelSkin(30)->skinName, "2") << "a coin skin's value is no level";
  EXPECT_EQ(data.FindLevelSkin(29), nullptr);
}

// The price is the base plus the increase times the number already bought: with three bought, 1000
// + 3 * 500 = 2500.
TEST(SkinDataQueries, CoinPriceRisesByTheIncreasePerSkinBought) {
  SkinData data;
  data.baseCoinValue = 1000;
  data.increaseValue = 500;
  EXPECT_EQ(data.CoinPrice(0), 1000);
  EXPECT_EQ(data.CoinPrice(2), 2000);
  EXPECT_EQ(data.CoinPrice(3), 2500);
  // Five times half the maximum is about two and a half times what int64_t can hold, so plain
  // arithmetic would overflow.
  data.increaseValue = std::numeric_limits<int64_t>::max() / 2;
  EXPECT_EQ(data.CoinPrice(5), std::numeric_limits<int64_t>::max()) << "held at the top, never negative";
}

}  // namespace
