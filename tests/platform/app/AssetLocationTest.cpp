/*
 * Checks which asset folder is chosen: the one asked for first, then share/twinroll beside the
 * executable's bin folder, then the build tree's default root. Each case gets a scratch tree of
 * its own, so no case sees folders made by another. A second test checks the running program's own
 * path, the kind of path that choice starts from.
 */
#include "platform/app/AssetLocation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/AssetDatabase.h"
#include "platform/storage/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetLocation;

// An installed tree: prefix/bin/twinroll, and prefix/share/twinroll when installed is set.
fs::path Prefix(const ScratchDir& dir, bool installed) {
  fs::create_directories(dir.path() / "bin");
  if (installed) fs::create_directories(dir.path() / "share" / "twinroll" / "scenes");
  return dir.path();
}

TEST(AssetLocationTest, TheFolderAskedForThenTheInstalledCopyThenTheBuildTree) {
  const std::string build = engine::data::AssetDatabase::DefaultRoot();
  const struct {
    const char* name;
    const char* assetDir;
    bool installed;
    bool knowsExecutable;
    const char* expected;  // "installed", "build" or the asked folder
  } cases[] = {
      {"asked for, even beside an installed copy", "/elsewhere/assets", true, true, "/elsewhere/assets"},
      {"installed copy beside the binary", "", true, true, "installed"},
      {"no installed copy", "", false, true, "build"},
      {"executable unknown", "", true, false, "build"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const fs::path prefix = Prefix(dir, c.installed);
    // The binary itself is not created, so the installed copy has to be found from the path alone:
    // prefix/bin/twinroll leads to prefix/share/twinroll. An empty path means the executable is
    // unknown, and then the installed copy goes unused although it exists.
    const fs::path exe = c.knowsExecutable ? prefix / "bin" / "twinroll" : fs::path{};
    const std::string expected = std::string(c.expected) == "installed" ? (prefix / "share" / "twinroll").string()
                                 : std::string(c.expected) == "build"   ? build
                                                                        : c.expected;
    EXPECT_EQ(AssetLocation::Resolve(c.assetDir, exe), expected);
  }
}

TEST(AssetLocationTest, TheRunningProgramIsKnown) {
  const fs::path self = AssetLocation::ExecutablePath();
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(fs::exists(self));
}

}  // namespace
