// A generated skeleton is kept in the cache folder and read back while the
// generator's code, its stub and the files the stub names stay the same.
#include <gtest/gtest.h>

#include "platform/skeleton/SkeletonBinary.h"
#include "platform/skeleton/SkeletonDigest.h"
#include "platform/skeleton/SkeletonFixture.h"
#include "platform/storage/ScratchDir.h"

namespace skeleton_test {
namespace {

using engine::SkeletonLoader;

// Assets of the test's own: a stub naming its input, the rig skeleton, which the
// generator "rig" hands on as it is (the one the skeleton file tests register).
class SkeletonCacheTest : public ::testing::Test {
 protected:
  SkeletonCacheTest() {
    RegisterRig("one");
    ScratchDir::Write(Assets() / "skeletons/relayed.json", R"({"generator": "rig", "rig": "@skeletons/rig"})");
    ScratchDir::Write(Assets() / "skeletons/rig.json", RigJson().dump());
    SkeletonLoader::UseCacheDirectory(scratch.path() / "cache");
  }
  ~SkeletonCacheTest() override { SkeletonLoader::UseCacheDirectory({}); }

  static void RegisterRig(std::string version) {
    SkeletonLoader::RegisterGenerator(
        "rig",
        [](engine::data::AssetDatabase& db, const engine::data::Json&, const std::string&, engine::data::Json& out,
           std::string& error) { return db.ReadJson("skeletons/rig", out, error); },
        std::move(version));
  }
  std::filesystem::path Assets() const { return scratch.path() / "assets"; }
  std::filesystem::path CacheFile() const { return scratch.path() / "cache/relayed.skeleton"; }

  // A fresh database's load: the skeleton's digest and whether the generator ran.
  std::pair<std::string, bool> Load() {
    const int64_t before = SkeletonLoader::GeneratorRuns();
    auto db = TestAssets(Assets().string());
    std::string error;
    const engine::SkeletonData* data = db->Load<engine::SkeletonData>("skeletons/relayed", error);
    EXPECT_NE(data, nullptr) << error;
    return {data ? Digest(*data) : "", SkeletonLoader::GeneratorRuns() != before};
  }

  ScratchDir scratch;
};

TEST_F(SkeletonCacheTest, TheSecondLoadReadsTheCacheAndIsTheSameSkeleton) {
  const auto [generated, ranFirst] = Load();
  EXPECT_TRUE(ranFirst);
  ASSERT_TRUE(std::filesystem::is_regular_file(CacheFile()));
  const auto [cached, ranAgain] = Load();
  EXPECT_FALSE(ranAgain);
  EXPECT_EQ(cached, generated);
  EXPECT_EQ(generated, Digest(*ParseRig())) << "the generator hands the rig on as it is";
}

TEST_F(SkeletonCacheTest, AChangedInputStubOrGeneratorOrADamagedFileGeneratesAnew) {
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"input file", [&] { ScratchDir::Write(Assets() / "skeletons/rig.json", RigJson().dump(2)); }},
      {"stub",
       [&] {
         ScratchDir::Write(Assets() / "skeletons/relayed.json", R"({"rig": "@skeletons/rig", "generator": "rig"})");
       }},
      {"generator version", [] { RegisterRig("two"); }},
      {"damaged file",
       [&] {
         std::string file = ScratchDir::Read(CacheFile());
         file[file.size() / 2] ^= 0x20;
         ScratchDir::Write(CacheFile(), file);
       }},
      {"cut short",
       [&] {
         std::string file = ScratchDir::Read(CacheFile());
         ScratchDir::Write(CacheFile(), file.substr(0, file.size() - 1));
       }},
  };
  const std::string rig = Digest(*ParseRig());
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Load();
    change();
    const auto [digest, ran] = Load();
    EXPECT_TRUE(ran);
    EXPECT_EQ(digest, rig);
    EXPECT_FALSE(Load().second) << "what was made anew is kept";
  }
}

// The checksum stops a damaged file first; the reader still never runs past its
// bytes nor trusts an index.
TEST(SkeletonBinaryTest, ReadsBackWhatItWroteAndRefusesCutOrWrongBytes) {
  const auto rig = ParseRig();
  const std::string bytes = engine::SkeletonBinary::Write(*rig);
  const auto back = engine::SkeletonBinary::Read(bytes, "rig");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Digest(*back), Digest(*rig));
  EXPECT_NE(back->FindSkin("red"), nullptr) << "its name lookups are built";
  EXPECT_EQ(back->name, "rig");

  for (size_t cut : {size_t{0}, size_t{3}, bytes.size() / 3, bytes.size() / 2, bytes.size() - 1})
    EXPECT_EQ(engine::SkeletonBinary::Read(bytes.substr(0, cut), "rig"), nullptr) << "cut to " << cut;
  EXPECT_EQ(engine::SkeletonBinary::Read(bytes + "x", "rig"), nullptr) << "bytes after the end";

  const auto wrong = ParseRig();
  wrong->slots[0].bone = static_cast<int>(wrong->bones.size());
  EXPECT_EQ(engine::SkeletonBinary::Read(engine::SkeletonBinary::Write(*wrong), "rig"), nullptr) << "a slot on no bone";
}

}  // namespace
}  // namespace skeleton_test
