/*
 * Checks that the player's record survives restarts, damaged files and a stalled disk. The tests
 * change the record through the controller, replace the store with Restart to act as the next run,
 * load again, and compare what the controller reports with what the file holds. To damage a save
 * they write over the files directly, which needs the store idle first, so Play ends by waiting
 * for it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>

#include "UserDataFixture.h"
#include "platform/storage/DoorDisk.h"

namespace {

using UDC = UserDataController;
using Json = nlohmann::ordered_json;

struct UserDataPersistenceTest : UserDataFixture {
  std::filesystem::path main() const { return store->file(); }
  std::filesystem::path copy() const { return store->backupFile(); }
  // Names of the damaged main files the store has set aside; the copy's own are named
  // save.json.bak.bad- and are not found by this prefix.
  std::vector<std::string> KeptAside() const { return dir.FilesStartingWith("save.json.bad-"); }

  // Progress worth keeping, made through the game's own operations.
  void Play() {
    Load();
    // Winning level 1 and then level 2 leaves the current level at 3, the value
    // ExpectPlayedProgress looks for.
    UDC::UpdateLevel(1);
    UDC::UpdateLevel(2);
    UDC::UpdateCoin(1500);
    UDC::BoughtSkin("8");
    UDC::Spin(true);
    ASSERT_TRUE(store->WaitIdle());  // on disk, as a later run finds it
  }
  void ExpectPlayedProgress() {
    EXPECT_EQ(UDC::GetCurrentLevel(), 3);
    EXPECT_EQ(UDC::GetCurrentCoin(), 1500);
    EXPECT_TRUE(UDC::IsSkinUnlock("8"));
    EXPECT_EQ(UDC::GetTotalSpin(), 1);
  }
};

// Sets the same sixteen fields that the round trip test lists by name, so a new field of UserInfo
// belongs in both places.
UserInfo EveryFieldChanged() {
  UserInfo r;
  r.currentLevel = 41;
  r.totalLife = 7;
  // This is 2^53 + 1, which a double cannot hold: coins passing through one would come back as
  // 9007199254740992.
  r.coin = 9007199254740993;
  r.lastLevel = LastLevelInfo{340, 40};
  r.magnetDuration = 3690;
  r.currentSkin = "12";
  r.demoSkin = "7";
  r.numberSkinBought = 3;
  r.unlockSkin = {"0", "19", "20", "3", "21", "12", "5"};
  r.watchAdToUnlockSkin = {"kept"};
  r.unlockProgress = {{"10", 0}, {"14", 2}};
  r.tutorialStep = 6;
  r.spinInfo = SpinInfo{At(2025, 3, 7, 10, 0, 1), 17};
  r.dailyRewardInfo = DailyRewardInfo{At(2024, 2, 29, 23, 59, 59), {1, 2, 3}};
  r.giftItem = {4, 1, 9, 0, 2};
  r.rate = true;
  return r;
}

TEST_F(UserDataPersistenceTest, EveryFieldRoundTripsThroughTheSaveFile) {
  StartWith(EveryFieldChanged());
  UDC::UpdateCoin(0);  // a save by the controller itself
  Restart();
  Load();
  EXPECT_EQ(Saved(), EveryFieldChanged());
  EXPECT_EQ(UDC::GetCurrentLevel(), 41);
  EXPECT_EQ(UDC::GetCurrentCoin(), 9007199254740993);
  EXPECT_EQ(UDC::GetLastSpinTime(), At(2025, 3, 7, 10, 0, 1));

  // Json is ordered_json, which keeps the order of the file, so the comparison below checks the
  // order of the fields as well as their names.
  const Json saved = Json::parse(ScratchDir::Read(main())).at("user_info");
  std::vector<std::string> names;
  for (const auto& [name, value] : saved.items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"currentLevel", "totalLife", "coin", "lastLevel", "magnetDuration",
                                             "currentSkin", "demoSkin", "numberSkinBought", "unlockSkin",
                                             "watchAdToUnlockSkin", "unlockProgress", "tutorialStep", "spinInfo",
                                             "dailyRewardInfo", "giftItem", "rate"}));
  EXPECT_EQ(saved.at("spinInfo").at("lastSpinTime"), "2025-03-07T10:00:01.000000") << "local and readable";
}

TEST_F(UserDataPersistenceTest, DamagedSaveRecoversEveryChangeAndKeepsTheBadFile) {
  const struct {
    const char* name;
    std::function<std::string(std::string)> damage;
  } cases[] = {
      {"torn write", [](std::string good) { return good.substr(0, good.size() * 2 / 3); }},
      {"one bad byte", [](std::string good) {
         good[good.find('{')] = '<';
         return good;
       }},
      {"wrong type", [](std::string good) {
         // The result is still valid JSON, so this damage shows only when the record's fields are
         // read, not when the text is parsed.
         Json d = Json::parse(good);
         d["user_info"]["currentLevel"] = "3";
         return d.dump();
       }},
      {"record missing", [](std::string) { return std::string("{}"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty directory, as a bad file left by the case before would spoil
    // the count of exactly one below.
    std::filesystem::remove_all(dir.path());
    Restart();
    Play();
    const std::string bad = c.damage(ScratchDir::Read(main()));
    ScratchDir::Write(main(), bad);

    Restart();
    Load();
    // The last change before the damage must be back too, so a copy that is one save behind would
    // fail here.
    ExpectPlayedProgress();
    ASSERT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(ScratchDir::Read(dir.path() / KeptAside()[0]), bad);
  }
}

TEST_F(UserDataPersistenceTest, NoReadableCopyStartsANewRecordAndKeepsBothBadFiles) {
  Play();
  ScratchDir::Write(main(), "{\"user_info\": {\"currentLevel\": 3,");
  ScratchDir::Write(copy(), "\x01");
  // The new time shows up twice below: in the names of both bad files, as 20250309-073000, and as
  // the creation date of the new record.
  clock.Set(At(2025, 3, 9, 7, 30));
  Restart();
  Load();
  EXPECT_EQ(UDC::GetCurrentLevel(), 1);
  EXPECT_EQ(UDC::GetCurrentCoin(), 0);
  EXPECT_EQ(KeptAside(), (std::vector<std::string>{"save.json.bad-20250309-073000"}));
  EXPECT_EQ(dir.FilesStartingWith("save.json.bak.bad-"), (std::vector<std::string>{"save.json.bak.bad-20250309-073000"}));
  EXPECT_EQ(Saved().dailyRewardInfo->dateCreate, At(2025, 3, 9, 7, 30));
}

// The first launch makes the record and stages it; it never waits for the
// disk, and the record in memory is what the file gives back, to the microsecond.
TEST_F(UserDataPersistenceTest, TheFirstLaunchNeverWaitsForItsWrite) {
  // The odd 250 microseconds make a time cut to seconds or milliseconds in the file differ from
  // the clock at the end.
  clock.Set(At(2025, 3, 7, 9, 0) + std::chrono::microseconds(250));
  DoorDisk disk{engine::SaveStore::kFileName};
  store = std::make_unique<engine::SaveStore>(dir.path(), clock, log, disk);
  UDC::Use(*store, clock);
  disk.Hold();
  // The load runs on a thread of its own, so one that blocks on the held disk fails the test after
  // five seconds instead of hanging it.
  auto launch = std::async(std::launch::async, [&] {
    Load();
    store->Tick(0.0);
  });
  const bool returned = launch.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  // The disk is released before the assertion: a failed one leaves the test, and the future's
  // destructor then waits for the thread, which could still be stuck on the disk.
  disk.Release();
  ASSERT_TRUE(returned) << "the first load waited on the disk";
  launch.get();
  EXPECT_EQ(UDC::GetCurrentLevel(), 1);
  const UserInfo saved = Saved();
  EXPECT_EQ(saved.currentLevel, 1);
  ASSERT_TRUE(saved.dailyRewardInfo.has_value());
  EXPECT_EQ(saved.dailyRewardInfo->dateCreate, clock.Now()) << "the record in memory, field for field";
}

}  // namespace
