/*
 * Checks how AtomicFile writes, reads and clears up files in a data directory that may hold links,
 * pipes, folders or leftovers. Each test gets its own ScratchDir, plants something in it, makes
 * one kind of call and then looks at the directory itself as well as the result.
 */
#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/storage/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

struct AtomicFileTest : ::testing::Test {
  ScratchDir dir;
  fs::path file() const { return dir.path() / "save.json"; }
  // Lies inside the scratch directory, so clearing that directory between cases removes it too.
  fs::path victim() const { return dir.path() / "elsewhere" / "victim.txt"; }
};

// A link planted where the writer puts its bytes must not carry them elsewhere.
TEST_F(AtomicFileTest, WriteNeverFollowsALinkInTheDataDirectory) {
  const struct {
    const char* name;
    std::string link;
  } cases[] = {
      {"at the old temporary name", "save.json.tmp"},
      {"in place of the file", "save.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the last case's link and file, so each case starts with its own link alone.
    fs::remove_all(dir.path());
    ScratchDir::Write(victim(), "precious");
    fs::create_symlink(victim(), dir.path() / c.link);

    ASSERT_TRUE(AtomicFile::Write(file(), "{}"));
    EXPECT_EQ(ScratchDir::Read(victim()), "precious");
    // symlink_status looks at the name itself; a plain status call would follow a link and accept
    // one to a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
    EXPECT_EQ(ScratchDir::Read(file()), "{}");
  }
}

TEST_F(AtomicFileTest, WritesLeaveNoTemporaryFileAndArePrivate) {
  ASSERT_TRUE(AtomicFile::Write(file(), "one"));
  ASSERT_TRUE(AtomicFile::Write(file(), "two"));
  EXPECT_EQ(ScratchDir::Read(file()), "two");
  EXPECT_TRUE(dir.Temps().empty());
  struct stat info {};
  ASSERT_EQ(::stat(file().c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Each of these once blocked start-up for ever or read without end.
TEST_F(AtomicFileTest, ReadRefusesAnythingButASmallRegularFile) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* error;
  } cases[] = {
      {"directory", [](const fs::path& p) { fs::create_directories(p); }, "is a directory"},
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a FIFO"},
      {"link to a good file", [this](const fs::path& p) {
         // The target holds good contents, so being a link is the one reason left to refuse it.
         ScratchDir::Write(victim(), "{}");
         fs::create_symlink(victim(), p);
       }, "is a link"},
      {"link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is a link"},
      {"too large", [](const fs::path& p) { ScratchDir::Write(p, std::string(65, ' ')); }, "is larger than 64 bytes"},
      {"missing", [](const fs::path&) {}, "No such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path());
    // The directory must exist before make runs, because neither mkfifo nor create_symlink creates
    // parent folders.
    fs::create_directories(dir.path());
    c.make(file());
    std::string error;
    // The cap is 64 bytes: the 65-byte case is refused here, and 64 bytes are read in full below.
    EXPECT_FALSE(AtomicFile::Read(file(), error, 64).has_value());
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  fs::remove_all(dir.path());
  ScratchDir::Write(file(), std::string(64, ' '));
  std::string error;
  EXPECT_EQ(AtomicFile::Read(file(), error, 64), std::string(64, ' ')) << "exactly at the cap reads";
  EXPECT_EQ(error, "");
}

TEST_F(AtomicFileTest, StaleTemporaryFilesGoAndNothingElseDoes) {
  ScratchDir::Write(victim(), "kept");
  for (const char* name : {"save.json", "save.json.bak", "save.json.bad-20250307-180509", "notes.tmp.txt"})
    ScratchDir::Write(dir.path() / name, "x");
  ScratchDir::Write(dir.path() / "save.json.0a1b2c3d4e5f.tmp", "{\"user_in");
  ScratchDir::Write(dir.path() / "preferences.json.tmp", "{");
  fs::create_symlink(victim(), dir.path() / "save.json.tmp");
  fs::create_directories(dir.path() / "folder.tmp");

  // The three are the leftover with a random part in its name, the preferences one and the link.
  // The folder stays despite its .tmp ending, as does notes.tmp.txt, where .tmp is not the ending.
  EXPECT_EQ(AtomicFile::RemoveStaleTemps(dir.path()), 3);
  EXPECT_EQ(dir.Temps(), std::vector<std::string>{"folder.tmp"});
  // The file itself, its .bak and its .bad copy remain.
  EXPECT_EQ(dir.FilesStartingWith("save.json").size(), 3u);
  EXPECT_TRUE(fs::exists(dir.path() / "notes.tmp.txt"));
  EXPECT_EQ(ScratchDir::Read(victim()), "kept") << "a link is removed, not followed";
  EXPECT_EQ(AtomicFile::RemoveStaleTemps(dir.path() / "missing"), 0);
}

}  // namespace
