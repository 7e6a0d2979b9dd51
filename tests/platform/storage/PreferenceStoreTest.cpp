/*
 * Checks that PreferenceStore keeps integers across instances through a file, and how
 * DataDirectory picks the folder. Most tests change a store, call Save, and call WaitIdle before a
 * second store reads the file, since Save alone does not tell whether the write is done or has
 * worked. The fixture gives each test a directory of its own, while the shared-store test has to
 * put back global state itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FailingWrites.h"
#include "platform/storage/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

struct PreferenceStoreTest : ::testing::Test {
  fs::path dir;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep test runs going on side by side apart. The directory is
    // cleared but not created, so a store starts without one unless WriteFile is called.
    dir = fs::temp_directory_path() / ("twinroll-prefs-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path file() const { return dir / engine::PreferenceStore::kFileName; }
  void WriteFile(const std::string& text) const {
    fs::create_directories(dir);
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before a store opens it.
    std::ofstream(file()) << text;
  }
};

TEST_F(PreferenceStoreTest, FreshStoreHasNoKeysAndGivesDefaults) {
  engine::PreferenceStore store(dir);
  EXPECT_FALSE(store.HasKey("sfx"));
  EXPECT_EQ(store.GetInt("sfx"), 0);
  EXPECT_EQ(store.GetInt("sfx", 7), 7);
}

TEST_F(PreferenceStoreTest, SavedValuesComeBackInANewStoreAndUnsavedOnesDoNot) {
  {
    engine::PreferenceStore store(dir);
    store.SetInt("sfx", -1);
    store.SetInt("big", 2147483647);
    store.Save();
    ASSERT_TRUE(store.WaitIdle());
    // The store goes out of scope with this change pending, which shows that destroying it does
    // not save.
    store.SetInt("later", 5);  // never saved
  }
  engine::PreferenceStore reloaded(dir);
  // The fallback of 9 differs from the stored -1, so a lost key cannot pass for a saved one.
  EXPECT_EQ(reloaded.GetInt("sfx", 9), -1);
  EXPECT_EQ(reloaded.GetInt("big"), 2147483647);
  EXPECT_FALSE(reloaded.HasKey("later"));
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_FALSE(engine::AtomicFile::IsTemp(entry.path())) << "no temp file is left behind: " << entry.path();
}

TEST_F(PreferenceStoreTest, DeletedKeyIsGoneAfterSave) {
  engine::PreferenceStore store(dir);
  store.SetInt("bgm", -1);
  store.DeleteKey("bgm");
  store.Save();
  ASSERT_TRUE(store.WaitIdle());
  EXPECT_FALSE(engine::PreferenceStore(dir).HasKey("bgm"));
}

TEST_F(PreferenceStoreTest, UnreadableContentsLoadAsAnEmptyStoreAndKeepTheGoodKeys) {
  const struct {
    const char* name;
    std::string text;
    bool keepsGood;
  } cases[] = {
      {"not json", "sfx = -1", false},
      {"not an object", "[1, 2]", false},
      {"nested 100,000 deep", R"({"sfx": 1, "x": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}", false},
      {"wrong types", R"({"good": 3, "text": "x", "real": 1.5, "huge": 99999999999})", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(c.text);
    engine::PreferenceStore store(dir);
    EXPECT_FALSE(store.HasKey("text") || store.HasKey("real") || store.HasKey("huge") || store.HasKey("sfx"));
    EXPECT_EQ(store.HasKey("good"), c.keepsGood);
  }
}

TEST_F(PreferenceStoreTest, FailedSaveLeavesTheOldFileIntact) {
  engine::PreferenceStore store(dir);
  store.SetInt("sfx", -1);
  store.Save();
  ASSERT_TRUE(store.WaitIdle());
  store.SetInt("sfx", 0);
  {
    FailingWrites diskFull;
    store.Save();
    // The wait belongs inside the block: the file-size limit has to be in force while the write
    // happens, and it is lifted at the closing brace.
    EXPECT_FALSE(store.WaitIdle());
  }
  EXPECT_EQ(engine::PreferenceStore(dir).GetInt("sfx"), -1);
  EXPECT_TRUE(store.dirty()) << "kept for the next write";
}

TEST_F(PreferenceStoreTest, SaveCreatesTheDataDirectory) {
  dir /= "nested/deeper";
  // The store is made while two levels of its directory are missing; creating them is left to the
  // write.
  engine::PreferenceStore store(dir);
  store.SetInt("bgm", -1);
  store.SetInt("sfx", 0);
  store.Save();
  ASSERT_TRUE(store.WaitIdle());
  std::ifstream in(file());
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "{\n  \"bgm\": -1,\n  \"sfx\": 0\n}\n") << "the file's format is kept";
}

TEST_F(PreferenceStoreTest, SharedStoreFollowsTheDirectoryItIsGiven) {
  engine::PreferenceStore::UseDirectory(dir);
  engine::PreferenceStore::Shared().SetInt("sfx", -1);
  engine::PreferenceStore::Shared().Save();
  // There is no WaitIdle before this call, so the value read back at the end depends on the
  // replaced store finishing its write.
  engine::PreferenceStore::UseDirectory({});  // the store it replaces writes first
  EXPECT_FALSE(engine::PreferenceStore::Shared().HasKey("sfx")) << "in memory again";
  engine::PreferenceStore::Shared().Save();
  // With no directory there is no file to write, and waiting still reports success.
  EXPECT_TRUE(engine::PreferenceStore::Shared().WaitIdle());
  engine::PreferenceStore::UseDirectory(dir);
  EXPECT_EQ(engine::PreferenceStore::Shared().GetInt("sfx"), -1);
  // The shared store outlives this test, so it is put back in memory before the fixture deletes
  // the directory.
  engine::PreferenceStore::UseDirectory({});
}

TEST(DataDirectoryTest, SettingThenXdgThenHome) {
  const struct {
    const char* setting;
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/saves", "/xdg", "/home/u", "/saves"},
      {"", "/xdg", "/home/u", "/xdg/twinroll"},
      {"", "", "/home/u", "/home/u/.local/share/twinroll"},
      {"", "relative/xdg", "/home/u", "/home/u/.local/share/twinroll"},  // relative bases are ignored
      {"", nullptr, nullptr, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::DataDirectory::Resolve(c.setting, c.xdg, c.home), fs::path(c.expected)) << c.setting << "|" << (c.xdg ? c.xdg : "null");
}

}  // namespace
