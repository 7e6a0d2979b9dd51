/*
 * Checks the generated ball skeleton, and more briefly the cloud and rope, as data: skins,
 * animations, slots and attachments are inspected without a ball in a scene. The BallSkeleton
 * tests load the skeleton together with the description it is generated from and hold one against
 * the other. The BallDescription tests feed small or faulty descriptions to the builder and
 * compare the outcome or the error text. The last test loads the ball three times, without a
 * cache, filling one and reading from it, and compares digests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "characters/looks/BallAnimationNames.h"
#include "characters/looks/BallLookList.h"
#include "characters/looks/BallSkeletonBuilder.h"
#include "platform/skeleton/SkeletonDigest.h"
#include "platform/skeleton/SkeletonFixture.h"
#include "platform/storage/ScratchDir.h"

namespace skeleton_test {
namespace {

using looks::BallAnimationNames;
using engine::SkeletonData;

// The game's own assets.
std::unique_ptr<engine::data::AssetDatabase> GameAssets() { return TestAssets(engine::data::AssetDatabase::DefaultRoot()); }

// The game's real ball skeleton, generated from assets/data/ball_skins.json.
class BallSkeleton : public ::testing::Test {
 protected:
  void SetUp() override {
    ball = assets->Load<SkeletonData>("skeletons/ball");
    ASSERT_NE(ball, nullptr) << assets->lastError();
    looks = assets->Load<looks::BallLookList>("data/ball_skins");
    ASSERT_NE(looks, nullptr) << assets->lastError();
  }

  // The database is held for the whole test because ball and looks are plain pointers obtained
  // from it and nothing here frees them.
  std::unique_ptr<engine::data::AssetDatabase> assets = GameAssets();
  SkeletonData* ball = nullptr;
  looks::BallLookList* looks = nullptr;
};

TEST_F(BallSkeleton, EverySkinOfTheDescriptionExistsInBothColoursAfterDefaultAndZero) {
  ASSERT_GE(looks->skins.size(), 40u);
  // The comparison covers order as well as content: the two fixed skins first, then a pair for
  // each entry in the description's order, so an entry "7" adds "7_1" and "7_2".
  std::vector<std::string> expected{"default", "0"};
  for (const looks::BallLook& look : looks->skins) {
    expected.push_back(look.skinName + "_1");
    expected.push_back(look.skinName + "_2");
  }
  EXPECT_EQ(ball->SkinNames(), expected);
  EXPECT_EQ(ball->bones.size(), 20u);
}

TEST_F(BallSkeleton, EveryAnimationTheGameNamesExists) {
  using N = BallAnimationNames;
  std::vector<std::string> named{std::string(N::kDie), std::string(N::kJump)};
  named.insert(named.end(), N::kIdles.begin(), N::kIdles.end());
  for (const auto* list : {&N::kBodies, &N::kEyes, &N::kMouths}) named.insert(named.end(), list->begin(), list->end());
  named.insert(named.end(), N::kCall.begin(), N::kCall.end());
  named.insert(named.end(), N::kWin.begin(), N::kWin.end());
  int included = 0;
  for (const looks::BallLook& look : looks->skins)
    if (look.included()) {
      named.push_back(BallAnimationNames::Premium(look.skinName));
      ++included;
    }
  EXPECT_GE(included, 4);
  // Only included skins had their showcase added to the list, so this fails if one of these four
  // loses that status, even if its animation still exists.
  for (const char* name : {"10", "12", "19", "20"})  // the level gift plays these skins' showcase
    EXPECT_NE(std::find(named.begin(), named.end(), BallAnimationNames::Premium(name)), named.end()) << name;
  for (const std::string& name : named) EXPECT_NE(ball->FindAnimation(name), nullptr) << name;

  const engine::Animation* die = ball->FindAnimation(BallAnimationNames::kDie);
  ASSERT_NE(die, nullptr);
  // The burst and the revive wait on the end of this animation; CharacterAnimationTest likewise
  // allows the die callback at most 120 frames.
  EXPECT_LE(die->duration, 2.0f);
}

// Red and blue are never told apart by colour alone: each ball's mark has its own outline.
TEST_F(BallSkeleton, RedAndBlueMarksDifferInShapeForEverySkin) {
  const int mark = ball->FindSlot("mark");
  // Gives the mark's vertex positions and leaves the vertex colours out, so two marks that differ
  // only in colour compare equal. A missing mark gives an empty list.
  auto outline = [&](const std::string& skin) {
    std::vector<engine::Vec2> points;
    if (const engine::Attachment* a = ball->FindAttachment(ball->FindSkin(skin), mark, "mark"))
      for (const engine::ColorVertex& v : a->vertices) points.push_back(v.position);
    return points;
  };
  for (const looks::BallLook& look : looks->skins) {
    SCOPED_TRACE(look.skinName);
    const auto red = outline(look.skinName + "_1"), blue = outline(look.skinName + "_2");
    // Without the two emptiness checks, a skin lacking one of its marks would pass as having
    // different outlines.
    EXPECT_FALSE(red.empty());
    EXPECT_FALSE(blue.empty());
    EXPECT_NE(red, blue);
  }
}

// Lists what an animation changes. The prefix keeps a bone and a slot of the same name apart,
// while colour and attachment keys share the slot prefix, so fading a slot in one animation and
// swapping its piece in another counts as touching the same thing.
std::set<std::string> KeyedBy(const SkeletonData& data, const engine::Animation& a) {
  std::set<std::string> keyed;
  for (const auto& t : a.bones) keyed.insert("bone " + data.bones[static_cast<size_t>(t.bone)].name);
  for (const auto& t : a.colors) keyed.insert("slot " + data.slots[static_cast<size_t>(t.slot)].name);
  for (const auto& t : a.attachments) keyed.insert("slot " + data.slots[static_cast<size_t>(t.slot)].name);
  return keyed;
}

// The menu plays a body, an eye and a mouth animation on tracks 0 to 2 together,
// and showcases loop on their own track over whatever else plays: none may
// key what another group keys, or one would silently override the other.
TEST_F(BallSkeleton, AnimationsPlayedTogetherKeyDisjointBonesAndSlots) {
  using N = BallAnimationNames;
  // Joins the keys of a whole group. Each name must exist, as the found animation is dereferenced
  // at once; EveryAnimationTheGameNamesExists covers that.
  auto keyedByAll = [&](auto names) {
    std::set<std::string> keyed;
    for (std::string_view name : names) keyed.merge(KeyedBy(*ball, *ball->FindAnimation(name)));
    return keyed;
  };
  std::vector<std::string> premium;
  for (const looks::BallLook& look : looks->skins)
    if (look.included()) premium.push_back(N::Premium(look.skinName));
  std::vector<std::string> rest(N::kIdles.begin(), N::kIdles.end());
  rest.insert(rest.end(), N::kWin.begin(), N::kWin.end());
  rest.insert(rest.end(), N::kCall.begin(), N::kCall.end());
  rest.insert(rest.end(), {std::string(N::kDie), std::string(N::kJump)});
  const std::set<std::string> groups[] = {keyedByAll(N::kBodies), keyedByAll(N::kEyes), keyedByAll(N::kMouths)};
  const std::set<std::string> showcase = keyedByAll(premium), others = keyedByAll(rest);
  // Compares the menu groups pairwise, 0 with 1, 0 with 2 and 1 with 2, and each with the
  // showcases. Showcases are not compared with one another, since a ball wears one skin at a time
  // and so plays one of them.
  for (size_t i = 0; i < 3; ++i) {
    for (size_t j = i + 1; j < 3; ++j)
      for (const std::string& k : groups[i]) EXPECT_FALSE(groups[j].count(k)) << k << " in menu groups " << i << " and " << j;
    for (const std::string& k : groups[i]) EXPECT_FALSE(showcase.count(k)) << k;
  }
  // Idles, win, call, die and jump may share bones among themselves; they only have to stay clear
  // of the showcase that loops over them.
  for (const std::string& k : others) EXPECT_FALSE(showcase.count(k)) << k;
}

// An animation that switches a slot to a face piece must find it in every skin
// (in the skin itself or through the default skin).
TEST_F(BallSkeleton, EveryAttachmentAnAnimationShowsExistsInEverySkin) {
  for (const engine::Animation& a : ball->animations)
    for (const engine::AttachmentTimeline& t : a.attachments)
      for (const auto& key : t.keys)
        for (const engine::SkeletonSkin& skin : ball->skins) {
          // An empty value names no attachment, so there is nothing to look up in the skins.
          if (key.value.empty()) continue;
          EXPECT_NE(ball->FindAttachment(&skin, t.slot, key.value), nullptr)
              << a.name << " shows " << key.value << " in skin " << skin.name;
        }
}

TEST(BallDescription, BadEntriesFailNamingFileEntryAndField) {
  struct Case {
    const char* name;
    const char* hatColor;
    const char* error;
  };
  // Every case spoils the second entry only, which is why each message names skins[1]. The first
  // entry is always "7", which makes the second case a duplicate.
  const Case cases[] = {
      {"a_b", "deep", R"(field "skins[1].skinName": "a_b" must not contain "_")"},
      {"7", "deep", R"(field "skins[1].skinName": a second skin "7")"},
      {"", "deep", R"(field "skins[1].skinName": missing)"},
      {"8", "lite", R"(field "skins[1].hatColor": unknown colour "lite" (main, light, dark, pale, deep, or "#RRGGBB"))"},
      {"8", "#12", R"(field "skins[1].hatColor": unknown colour "#12")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    looks::BallLookList looks;
    looks.skins.resize(2);
    looks.skins[0].skinName = "7";
    looks.skins[1].skinName = c.name;
    looks.skins[1].hatColor = c.hatColor;
    engine::data::Json out;
    std::string error;
    EXPECT_FALSE(looks::BallSkeletonBuilder::Build(looks, "ball_skins.json", out, error));
    const std::string expected = std::string(R"(ball_skins.json: asset "BallLookList": )") + c.error;
    // Compares only the start of the message, so the builder may add detail after it. An error
    // shorter than expected still fails.
    EXPECT_EQ(error.substr(0, expected.size()), expected);
  }
}

// The generator "ball" reads its description through the stub's "looks" field.
TEST(BallDescription, AStubWhoseDescriptionIsMissingFailsNamingTheField) {
  auto db = TestAssets((TestsDir() / "characters/looks/data").string());
  std::string error;
  // The failure must surface at the stub that was asked for: the message starts with the stub's
  // file and field, and the description's missing file follows as the cause.
  EXPECT_EQ(db->Load<SkeletonData>("skeletons/bad/BallLooksMissing", error), nullptr);
  const std::string expected = R"(data/skeletons/bad/BallLooksMissing.json: field "looks": data/data/none.json: file not found)";
  EXPECT_EQ(error.substr(0, expected.size()), expected);
}

// A description with no hat, brow or accessory anywhere still makes a valid skeleton.
TEST(BallDescription, APlainDescriptionBuildsAValidSkeleton) {
  looks::BallLookList looks;
  looks.skins.resize(1);
  looks.skins[0].skinName = "1";
  engine::data::Json json;
  std::string error;
  ASSERT_TRUE(looks::BallSkeletonBuilder::Build(looks, "ball_skins.json", json, error)) << error;
  // A successful Build only says that JSON was written; parsing it shows that the skeleton loader
  // accepts the result. One entry "1" gives four skins in all.
  auto data = engine::SkeletonJson::Parse(json, "generated", "ball", error);
  ASSERT_NE(data, nullptr) << error;
  EXPECT_EQ(data->SkinNames(), (std::vector<std::string>{"default", "0", "1_1", "1_2"}));
}

// Poses a fresh skeleton at the animation's last moment with full weight and returns the highest
// slot alpha. A result of 0 therefore means that every slot is invisible, while 1 means that at
// least one is fully opaque. The animation must exist, as it is used without a check.
float SlotAlphaAtEnd(const SkeletonData& data, const std::string& animation) {
  engine::Skeleton skeleton(data);
  const engine::Animation* a = data.FindAnimation(animation);
  a->Apply(skeleton, a->duration, 1.0f);
  float alpha = 0.0f;
  for (const engine::SlotPose& slot : skeleton.slots()) alpha = std::max(alpha, slot.color.a);
  return alpha;
}

TEST(LevelSkeletons, TheCloudVanishesAndReturnsAndTheRopeSways) {
  auto assets = GameAssets();
  const SkeletonData* cloud = assets->Load<SkeletonData>("skeletons/cloud");
  const SkeletonData* rope = assets->Load<SkeletonData>("skeletons/rope");
  ASSERT_TRUE(cloud && rope) << assets->lastError();
  for (const char* name : {"idle", "vanish", "return"}) EXPECT_NE(cloud->FindAnimation(name), nullptr) << name;
  for (const char* name : {"idle", "sway"}) EXPECT_NE(rope->FindAnimation(name), nullptr) << name;
  EXPECT_EQ(SlotAlphaAtEnd(*cloud, "vanish"), 0.0f);  // nothing left to stand on
  EXPECT_EQ(SlotAlphaAtEnd(*cloud, "return"), 1.0f);
}

// The ball generated once is kept: a later start reads it from the cache,
// runs no generator and loads the very skeleton the generator makes.
TEST(BallSkeletonCache, TheCachedBallIsTheGeneratedOne) {
  ScratchDir scratch;
  // Each call opens a new database, as a new start of the game would, so no skeleton is carried
  // over in memory. The digest is taken while that database is still alive.
  const auto load = [] {
    auto assets = GameAssets();
    const SkeletonData* ball = assets->Load<SkeletonData>("skeletons/ball");
    EXPECT_NE(ball, nullptr) << assets->lastError();
    return ball ? Digest(*ball) : "";
  };
  // Loaded before the scratch directory is set, this digest is the reference for the other two.
  const std::string generated = load();
  engine::SkeletonLoader::UseCacheDirectory(scratch.path());
  const std::string written = load();
  // Counted after the load that fills the cache, so any later increase can only come from the
  // third load.
  const int64_t runs = engine::SkeletonLoader::GeneratorRuns();
  const std::string cached = load();
  // The cache directory is static and would carry over into later tests, pointing at a scratch
  // folder, so it is cleared before the results are compared.
  engine::SkeletonLoader::UseCacheDirectory({});
  EXPECT_EQ(engine::SkeletonLoader::GeneratorRuns(), runs) << "the second start generated again";
  EXPECT_TRUE(std::filesystem::is_regular_file(scratch.path() / "ball.skeleton"));
  EXPECT_EQ(written, generated);
  EXPECT_EQ(cached, generated);
}

}  // namespace
}  // namespace skeleton_test
