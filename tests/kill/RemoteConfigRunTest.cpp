// The game itself, run headless on a level's winning replay against a test
// server: --remote-config reaches the menu's fetch, and the remote win bonus
// is what the win screen pays.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/ManualClock.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/ScratchDir.h"
#include "player/UserDataController.h"
#include "player/UserInfo.h"
#include "support/TestHttpServer.h"
#include "support/TestPaths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kLevel = 3;

fs::path Replay() { return TestsDir() / "replays" / ("Level " + std::to_string(kLevel) + ".jsonl"); }

// The script's last frame, then long enough for the win, the menu and its payout.
int FramesToPayout() {
  std::ifstream in(Replay());
  int last = 0;
  const std::regex frame("\"frame\":([0-9]+)");
  std::smatch m;
  // Each match replaces the one before, so the last frame in file order counts, not the largest.
  // Lines without a frame are skipped.
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, frame)) last = std::stoi(m[1]);
  // A script whose last frame is 1300 gives a run of 2000 frames.
  return last + 700;
}

// Runs the level from a record at it, stderr into the directory; the coins after.
int64_t CoinsAfterRun(const fs::path& dir, const std::vector<std::string>& extra, std::string& log) {
  // Both runs start from the same small record, which makes their coins comparable.
  ScratchDir::Write(dir / "save.json", "{\"user_info\": {\"currentLevel\": " + std::to_string(kLevel) + "}}\n");
  std::vector<std::string> args = {TWINROLL_BINARY, "--headless", "--scene", "Level " + std::to_string(kLevel),
                                   "--input", Replay().string(), "--frames", std::to_string(FramesToPayout()),
                                   "--data-dir", dir.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  const std::string errors = (dir / "stderr.txt").string();
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  // Unlike stdout, stderr is kept, because the test looks for the fetch messages in it. O_CREAT
  // makes the file but not its directory, so the record is written there first.
  posix_spawn_file_actions_addopen(&files, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // -1 stands for a failed start as well as for a record that does not load; no paid bonus can
  // look like it.
  if (spawned != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is asked first. ASSERT cannot
  // be used in a function that returns a value.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  // Read only after waitpid, when the child has written all it will.
  log = ScratchDir::Read(errors);
  engine::ManualClock clock;
  std::ostringstream quiet;
  const auto record = engine::SaveStore(dir, clock, quiet).Load<UserInfo>(UserDataController::kSaveKey);
  return record ? record->coin : -1;
}

TEST(RemoteConfigRunTest, TheRemoteWinBonusIsPaidAndWithoutTheOptionTheFetchFailsOffline) {
  test_http::TestHttpServer server;
  server.Serve("/config", test_http::Json(R"({"WIN_REWARD_COIN": 4321})"));
  const ScratchDir scratch;
  std::string offlineLog, remoteLog;
  // Each run has its own directory, so neither sees the record or the log of the other.
  const int64_t offline = CoinsAfterRun(scratch.path() / "offline", {}, offlineLog);
  const int64_t remote = CoinsAfterRun(scratch.path() / "remote", {"--remote-config", server.Url("/config")}, remoteLog);

  EXPECT_NE(offlineLog.find("Fetch encountered an error.\nFetch failed for unknown reason\n"), std::string::npos)
      << offlineLog;
  EXPECT_NE(remoteLog.find("Fetch completed successfully!\n"), std::string::npos) << remoteLog;
  ASSERT_GT(offline, 1000) << "the built-in bonus was paid";
  // Same replay and same start: coins picked up on the way cancel out, and only the difference of
  // the bonuses is left, 3321.
  EXPECT_EQ(remote - offline, 4321 - 1000);
  // One request in total also shows that the offline run did not reach the server.
  EXPECT_EQ(server.requests("/config"), 1);
}

}  // namespace
