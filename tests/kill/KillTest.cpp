/*
 * Starts the game as a child process, kills it after random delays, and checks after each kill
 * that the save still loads with neither level nor coins gone backwards. A first undisturbed run
 * measures how long a run takes and sets the floor; each killed round plays on in the same
 * directory and sets the floor for the next. A last run checks that planted leftovers are cleared.
 * One child at a time is started and then waited for, so the save is read only while no game runs.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ManualClock.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/ScratchDir.h"
#include "player/UserDataController.h"
#include "player/UserInfo.h"
#include "support/TestPaths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The game, run headless on a level's winning replay with a data directory of its own.
class GameRun {
 public:
  GameRun(const fs::path& dataDir, int level, int frames) {
    const std::string replay = (TestsDir() / "replays" / ("Level " + std::to_string(level) + ".jsonl")).string();
    args_ = {TWINROLL_BINARY, "--headless",    "--scene", "Level " + std::to_string(level), "--input", replay,
             "--frames",      std::to_string(frames), "--data-dir", dataDir.string()};
  }

  void Start() {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The pointers lead into the strings of args_, which must stay unchanged until posix_spawn
    // returns.
    for (std::string& a : args_) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&pid_, argv[0], &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
  }
  // The exit status; a killed run reports its signal.
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    return status;
  }
  // SIGKILL cannot be caught, so the game gets no chance to finish a write. Wait must still follow
  // to reap the child.
  void Kill() { ::kill(pid_, SIGKILL); }

 private:
  std::vector<std::string> args_;
  pid_t pid_ = -1;
};

struct Progress {
  int level = 0;
  int64_t coin = 0;
};

// A start of the game after a kill: the record must be there, whole, and never behind.
TEST(KillTest, ARunKilledAtAnyMomentNeverLosesOrTearsTheRecord) {
  const ScratchDir scratch;
  const fs::path& dir = scratch.path();
  ScratchDir::Write(dir / "save.json", R"({"user_info": {"currentLevel": 1}})" "\n");
  constexpr int kLevel = 1, kFrames = 1000, kRounds = 36;
  engine::ManualClock clock{*engine::DateTime::FromParts(2026, 1, 1)};

  // How long one whole run takes here, so the kills fall across all of it.
  const auto begin = std::chrono::steady_clock::now();
  GameRun whole(dir, kLevel, kFrames);
  whole.Start();
  ASSERT_EQ(whole.Wait(), 0) << "a full run must end cleanly";
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);

  // A new store for each call, so nothing held from an earlier read can hide what is on disk.
  const auto loadRecord = [&]() -> std::optional<UserInfo> {
    std::ostringstream quiet;
    return engine::SaveStore(dir, clock, quiet).Load<UserInfo>(UserDataController::kSaveKey);
  };
  auto first = loadRecord();
  ASSERT_TRUE(first.has_value());
  Progress best{first->currentLevel, first->coin};
  ASSERT_GT(best.coin, 0) << "the replay's win pays coins, so a lost save would show";

  std::mt19937 random(20261231);
  // Up to 6/5 of the measured time: for a run of 1,000,000 us the delays reach 1,200,000 us, so
  // about one in six falls after the expected end.
  std::uniform_int_distribution<int64_t> moment(0, span.count() * 6 / 5);
  for (int round = 0; round < kRounds; ++round) {
    const auto at = std::chrono::microseconds(moment(random));
    SCOPED_TRACE(testing::Message() << "round " << round << ", killed after " << at.count() << " us");
    GameRun run(dir, kLevel, kFrames);
    run.Start();
    std::this_thread::sleep_for(at);
    run.Kill();
    // The status is ignored, since the run may have ended by itself. After this the process can no
    // longer write.
    run.Wait();

    const auto record = loadRecord();
    ASSERT_TRUE(record.has_value());
    // Equal is enough here: a kill before the save leaves the earlier record.
    EXPECT_GE(record->currentLevel, best.level);
    EXPECT_GE(record->coin, best.coin);
    best = {record->currentLevel, record->coin};
    for (const auto& entry : fs::directory_iterator(dir))
      ASSERT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos)
          << "no file was ever torn: " << entry.path();
  }

  // What a kill in mid-write leaves, whether or not one of the rounds did.
  std::ofstream(dir / "save.json.0a1b2c3d4e5f.tmp") << R"({"user_info": {"cur)";
  // The link points at the live record, so a cleanup that followed it would hit the save itself;
  // the record is loaded again below.
  fs::create_symlink(dir / "save.json", dir / "save.json.tmp");
  GameRun last(dir, kLevel, kFrames);
  last.Start();
  EXPECT_EQ(last.Wait(), 0);
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << "a start clears what kills left: " << entry.path();
  const auto record = loadRecord();
  ASSERT_TRUE(record.has_value());
  EXPECT_GT(record->coin, best.coin) << "a whole run still wins and pays";
}

}  // namespace
