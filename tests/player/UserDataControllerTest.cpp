/*
 * Drives the player record through UserDataController's static functions and checks both the
 * answer in memory and what reached the disk. A typical test prepares a record, calls the
 * operations, then compares the getters with Saved, or uses Restart to forget the memory and read
 * the file again. Saves is compared before and after a call to tell whether it wrote. The clock is
 * set by hand, so the spin cooldown and the daily gift can be tested to the second or minute.
 */
#include "player/UserDataController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "UserDataFixture.h"
#include "platform/storage/FailingWrites.h"

namespace {

using namespace std::chrono_literals;
using UDC = UserDataController;
using Owned = std::vector<std::string>;

struct UserDataControllerTest : UserDataFixture {};

TEST_F(UserDataControllerTest, FirstStartCreatesAndSavesTheDefaultRecord) {
  Load();
  EXPECT_EQ(UDC::GetCurrentLevel(), 1);
  EXPECT_EQ(UDC::GetTotalLife(), 3);
  EXPECT_EQ(UDC::GetCurrentCoin(), 0);
  EXPECT_EQ(UDC::GetMagneticDuration(), 0);
  EXPECT_EQ(UDC::GetSelectedSkin(), "0");
  EXPECT_EQ(UDC::GetTotalUnlockSKins(), (Owned{"0", "19", "20", "21", "3"}));
  EXPECT_FALSE(UDC::IsDemoSkin());
  EXPECT_EQ(UDC::GetBoughSkinNumber(), 0);
  EXPECT_EQ(UDC::GetTutorialStep(), 0);
  EXPECT_FALSE(UDC::IsRating());
  EXPECT_FALSE(UDC::IsLastLevelWin());
  EXPECT_EQ(UDC::GetTotalSpin(), 0);
  EXPECT_TRUE(UDC::IsSpinAvailable());
  EXPECT_TRUE(UDC::IsDailyRewardAvailable());
  EXPECT_EQ(UDC::GetDailyReward(), 1);
  EXPECT_TRUE(UDC::GetDailyRewardReceivedDay().empty());

  // The other fields keep the defaults of UserInfo, so a field whose first saved value differs
  // from its default fails here even without a line of its own above.
  UserInfo expected;
  expected.unlockSkin = {"0", "19", "20", "21", "3"};
  expected.spinInfo = SpinInfo{};  // made by the spin check above
  // The gift's start is the fixture's clock, 09:00 on 7 March, with no day collected yet.
  expected.dailyRewardInfo = DailyRewardInfo{At(2025, 3, 7, 9, 0), {}};
  EXPECT_EQ(Saved(), expected);
}

TEST_F(UserDataControllerTest, OwnedSkinRuleAppendsMissingSkinsInOrderOnce) {
  UserInfo old;
  old.unlockSkin = {"0", "7", "3"};  // from before "19", "20" and "21" were everyone's
  StartWith(old);
  // "0" and "3" are already owned and stay where they are, "7" is kept, and the three missing
  // skins go to the end. Sorting or rebuilding the list would break this order.
  const Owned expected{"0", "7", "3", "19", "20", "21"};
  EXPECT_EQ(UDC::GetTotalUnlockSKins(), expected);
  EXPECT_TRUE(UDC::IsSkinUnlock("21"));
  EXPECT_EQ(Saved().unlockSkin, expected);

  const int64_t saves = Saves();
  Load();  // every menu start loads again
  EXPECT_EQ(UDC::GetTotalUnlockSKins(), expected);
  EXPECT_EQ(Saves(), saves) << "nothing new to own, nothing saved";
}

TEST_F(UserDataControllerTest, UpdateLevelRisesByOneFromTheCurrentLevelOnly) {
  const struct {
    int current, won, result;
    bool saves;
  } cases[] = {{5, 5, 6, true}, {6, 4, 6, false}, {6, 9, 7, true}, {1, 1, 2, true}};
  // Winning level 9 while at 6 gives 7, not 10: a win at or above the current level adds one step.
  // Winning an older level, 4 while at 6, changes nothing and must not write.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "current " << c.current << " won " << c.won);
    UserInfo record;
    record.currentLevel = c.current;
    StartWith(record);
    const int64_t saves = Saves();
    EXPECT_EQ(UDC::UpdateLevel(c.won), c.result);
    EXPECT_EQ(UDC::GetCurrentLevel(), c.result);
    EXPECT_EQ(Saves() > saves, c.saves);
    EXPECT_EQ(Saved().currentLevel, c.result);
  }
  // The last row left the level at 2; this call jumps to 75 whatever was won, and saves it.
  UDC::ForceUpdateLevel();
  EXPECT_EQ(Saved().currentLevel, 75);
}

TEST_F(UserDataControllerTest, WonLevelRecordLastsUntilCleared) {
  Load();
  UDC::SetLevelWin(12, 340);
  Restart();
  EXPECT_TRUE(UDC::IsLastLevelWin());
  // The call takes the level before the coins while the record holds the coins first, so (12, 340)
  // comes back as {340, 12}. Both are numbers, and a swap would compile.
  EXPECT_EQ(UDC::GetLastLevelData(), (LastLevelInfo{340, 12}));
  // A later win replaces the pending one; the coins of the two are not added up.
  UDC::SetLevelWin(13, 5);
  EXPECT_EQ(UDC::GetLastLevelData(), (LastLevelInfo{5, 13}));
  UDC::ClearPreviousLevelData();
  // Restarting after the clearing shows that the removal was saved too, or the win would come back
  // from the file.
  Restart();
  EXPECT_FALSE(UDC::IsLastLevelWin());
  EXPECT_FALSE(UDC::GetLastLevelData().has_value());
}

// Coins, lives and magnet time stay within 0 and the top of the 64-bit range,
// whatever a caller or a hostile save asks: no change wraps around.
TEST_F(UserDataControllerTest, CountsStayWithinZeroAndTheTopOfTheirRange) {
  constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
  constexpr int64_t kBottom = std::numeric_limits<int64_t>::min();
  const struct {
    // The rows go past both ends. 1012 - 2000 would be -988 and becomes 0; the top plus 100 stays
    // at the top. The lowest number has no positive counterpart in 64 bits, so code that negates
    // the change to compare it would overflow on those rows.
    int64_t left, change, result;
  } cases[] = {{0, -1, 0},          {30, -1, 29},          {5, -10, 0},          {0, 90, 90},
               {1012, -2000, 0},    {kTop - 5, 100, kTop}, {kTop, kTop, kTop},   {5, kBottom, 0},
               {kTop, kBottom, 0},  {kTop, -kTop, 0}};
  const struct {
    const char* name;
    // The three counts obey the same rule, so pointers to their functions and to the saved field
    // let one loop cover them all.
    void (*update)(int64_t);
    int64_t (*get)();
    int64_t UserInfo::*saved;
  } counts[] = {
      {"coin", UDC::UpdateCoin, UDC::GetCurrentCoin, &UserInfo::coin},
      {"totalLife", UDC::UpdateLife, UDC::GetTotalLife, &UserInfo::totalLife},
      {"magnetDuration", UDC::UpdateMagnetDuration, UDC::GetMagneticDuration, &UserInfo::magnetDuration},
  };
  Load();
  for (const auto& count : counts) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << count.name << ": " << c.left << " + " << c.change);
      // Takes away exactly what is there to reach 0, which is needed because lives start at 3 and
      // the row before left its own result. The count is never negative, so it can be negated
      // without overflow.
      count.update(-count.get());
      count.update(c.left);
      ASSERT_EQ(count.get(), c.left);
      count.update(c.change);
      EXPECT_EQ(count.get(), c.result);
      EXPECT_EQ(Saved().*count.saved, c.result);
    }
  }
}

// Counters near the top of a 32-bit range come from a hostile save; they stop there.
TEST_F(UserDataControllerTest, StepCountsStopAtTheTopInsteadOfWrapping) {
  constexpr int kTop = std::numeric_limits<int>::max();
  UserInfo record;
  record.currentLevel = kTop;
  record.numberSkinBought = kTop;
  record.tutorialStep = kTop;
  record.unlockProgress = {{"12", kTop}};
  // The time comes first and the count second; the lowest time means no free spin has been used.
  record.spinInfo = SpinInfo{engine::DateTime::Min(), kTop};
  StartWith(record);
  EXPECT_EQ(UDC::UpdateLevel(kTop), kTop);
  UDC::BoughtSkin("8");
  UDC::SetFinishStep();
  UDC::UnlockProgress("12");
  UDC::Spin(false);
  // Read back from disk after all the calls: a wrapped counter would have been saved as a negative
  // number.
  const UserInfo saved = Saved();
  EXPECT_EQ(saved.currentLevel, kTop);
  EXPECT_EQ(saved.numberSkinBought, kTop);
  EXPECT_EQ(saved.tutorialStep, kTop);
  EXPECT_EQ(saved.unlockProgress.at("12"), kTop);
  EXPECT_EQ(saved.spinInfo->totalSpinCount, kTop);
}

// Two skins are kept side by side, the chosen one and the one on trial, and the trial wins while
// it lasts.
TEST_F(UserDataControllerTest, TrialSkinIsWornOverTheChoiceWhichItNeverChanges) {
  Load();
  UDC::UpdateSelectedSkin("3");
  UDC::DemoSkin("7");
  EXPECT_TRUE(UDC::IsDemoSkin());
  EXPECT_EQ(UDC::GetSelectedSkin(), "7");
  UDC::UpdateSelectedSkin("21");  // choosing during a trial
  // The new choice is saved beneath the trial and comes to light once the trial is cleared.
  EXPECT_EQ(UDC::GetSelectedSkin(), "7");
  Restart();
  EXPECT_EQ(UDC::GetSelectedSkin(), "7");
  UDC::ClearDemoSkin();
  EXPECT_FALSE(UDC::IsDemoSkin());
  EXPECT_EQ(UDC::GetSelectedSkin(), "21");
  // A cleared trial is saved as an empty text and not as an absent field, so both forms have to
  // mean that no trial is running.
  EXPECT_EQ(Saved().demoSkin, std::optional<std::string>(""));
  EXPECT_FALSE(UDC::IsSkinUnlock("7")) << "a trial owns nothing";
}

TEST_F(UserDataControllerTest, UnlockingAndBuyingSkins) {
  Load();
  // Taken after Load, whose own save of a new record would otherwise be counted.
  int64_t saves = Saves();
  UDC::UnlockSkin("19");
  EXPECT_EQ(Saves(), saves) << "an owned skin changes nothing";
  UDC::UnlockSkin("8");
  UDC::BoughtSkin("9");
  // New skins go to the end in the order they came. "8" was unlocked and "9" bought, so just one
  // of them raises the bought number.
  EXPECT_EQ(UDC::GetTotalUnlockSKins(), (Owned{"0", "19", "20", "21", "3", "8", "9"}));
  EXPECT_EQ(UDC::GetBoughSkinNumber(), 1);
  saves = Saves();
  UDC::BoughtSkin("9");  // an owned skin bought again still counts, and is saved
  EXPECT_EQ(UDC::GetBoughSkinNumber(), 2);
  EXPECT_GT(Saves(), saves);
  const UserInfo saved = Saved();
  EXPECT_EQ(saved.numberSkinBought, 2);
  EXPECT_EQ(saved.unlockSkin, UDC::GetTotalUnlockSKins());
}

TEST_F(UserDataControllerTest, UnlockProgressEntriesCountAdsAndExistAtZero) {
  Load();
  EXPECT_FALSE(UDC::IsInUnlockProgress("12"));
  int64_t saves = Saves();
  // This getter writes: asking about an unknown skin creates its entry at 0 and saves it. Call
  // IsInUnlockProgress to find out without creating one.
  EXPECT_EQ(UDC::GetUnlockProgress("12"), 0);
  EXPECT_GT(Saves(), saves) << "the zero entry is saved";
  EXPECT_TRUE(UDC::IsInUnlockProgress("12"));
  UDC::UnlockProgress("12");
  UDC::UnlockProgress("14");  // no entry yet: counts from 0
  saves = Saves();
  UDC::SetUnlockProgress("12");
  EXPECT_EQ(Saves(), saves) << "an existing entry is left alone";
  UDC::SetUnlockProgress("15");
  // "12" was created at 0 and raised once, "14" was raised from nothing, and "15" was created and
  // left at 0. SetUnlockProgress did not put "12" back to 0.
  EXPECT_EQ(Saved().unlockProgress, (std::map<std::string, int>{{"12", 1}, {"14", 1}, {"15", 0}}));
}

TEST_F(UserDataControllerTest, TutorialStepsGiftListAndRatingPersist) {
  Load();
  UDC::SetFinishStep();
  UDC::SetFinishStep();
  UDC::SetRating();
  const int64_t saves = Saves();
  // Like GetUnlockProgress, this getter can save, so a caller that only wants to look may still
  // cause a write.
  EXPECT_TRUE(UDC::GetGiftList().empty());
  EXPECT_GT(Saves(), saves) << "an empty gift list is saved as a new one";
  UDC::SetGiftList({4, 1, 9, 0, 2});
  // The list must come back in this order after the restart, not sorted.
  Restart();
  EXPECT_EQ(UDC::GetTutorialStep(), 2);
  EXPECT_TRUE(UDC::IsRating());
  EXPECT_EQ(UDC::GetGiftList(), (std::vector<int>{4, 1, 9, 0, 2}));
}

TEST_F(UserDataControllerTest, FreeSpinReturnsAfterTheCooldownToTheSecond) {
  clock.Set(At(2025, 3, 7, 10, 0));
  Load();
  EXPECT_EQ(UDC::GetLastSpinTime(), engine::DateTime::Min()) << "never spun";
  // True marks a free spin, which stamps the time and starts the cooldown; false just adds to the
  // total.
  UDC::Spin(true);
  EXPECT_FALSE(UDC::IsSpinAvailable());
  clock.Set(At(2025, 3, 7, 12, 0));
  UDC::Spin(false);  // a rewarded spin keeps the cooldown where it was
  EXPECT_EQ(UDC::GetLastSpinTime(), At(2025, 3, 7, 10, 0));
  EXPECT_EQ(UDC::GetTotalSpin(), 2);

  // Counted from the spin at 10:00, eight hours end at 18:00:00, and one second earlier is still
  // too soon. With 24 hours the same holds at 10:00 the next day, so the cooldown is read from
  // Config at each ask and not fixed when spinning.
  const struct {
    float cooldown;
    engine::DateTime now;
    bool available;
  } cases[] = {
      {8.0f, At(2025, 3, 7, 17, 59, 59), false}, {8.0f, At(2025, 3, 7, 18, 0, 0), true},
      {24.0f, At(2025, 3, 8, 9, 59, 59), false}, {24.0f, At(2025, 3, 8, 10, 0, 0), true},
      {8.0f, At(2025, 3, 7, 9, 0, 0), false},  // a clock set back before the spin
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now.ToText());
    Config::FREE_SPIN_COOLDOWN_HOURS = c.cooldown;
    clock.Set(c.now);
    EXPECT_EQ(UDC::IsSpinAvailable(), c.available);
  }
  const UserInfo saved = Saved();
  // Asking for availability seven times has changed neither the time nor the count.
  EXPECT_EQ(saved.spinInfo, (SpinInfo{At(2025, 3, 7, 10, 0), 2}));
}

TEST_F(UserDataControllerTest, DailyGiftDayNumberRoundsUpFromTheStart) {
  Load();  // the gift starts now: 09:00 on day 0
  // Days since the start are rounded up and never fall below 1. 13:48 on the first day is 0.2 days
  // and gives 1; exactly one day still gives 1; a minute more gives 2. Nine days and a minute give
  // 10, and two days before the start give 1.
  const struct {
    engine::DateTime now;
    int day;
  } cases[] = {
      {At(2025, 3, 7, 9, 0), 1},   {At(2025, 3, 7, 13, 48), 1}, {At(2025, 3, 8, 8, 59), 1},
      {At(2025, 3, 8, 9, 0), 1},   {At(2025, 3, 8, 9, 1), 2},   {At(2025, 3, 8, 13, 48), 2},
      {At(2025, 3, 16, 9, 1), 10},  // past seven: nothing starts over
      {At(2025, 3, 5, 9, 0), 1},    // a clock set back before the start
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now.ToText());
    clock.Set(c.now);
    EXPECT_EQ(UDC::GetDailyReward(), c.day);
  }
}

TEST_F(UserDataControllerTest, DailyGiftIsAvailableOnceADayPerClaim) {
  Load();
  EXPECT_TRUE(UDC::IsDailyRewardAvailable());
  UDC::ClaimReward(1);
  clock.Set(At(2025, 3, 8, 8, 59));
  EXPECT_FALSE(UDC::IsDailyRewardAvailable());
  // One full day after the 09:00 start opens the next gift, to the minute. GetDailyReward still
  // answers 1 at this very moment, as the test above shows, so the two do not turn over together.
  clock.Set(At(2025, 3, 8, 9, 0));
  EXPECT_TRUE(UDC::IsDailyRewardAvailable());
  // The clock stands still here, so claiming itself does not check whether the day has come; a
  // caller asks IsDailyRewardAvailable first.
  for (int day = 2; day <= 7; ++day) UDC::ClaimReward(day);
  clock.Set(At(2025, 3, 14, 9, 0));
  EXPECT_TRUE(UDC::IsDailyRewardAvailable()) << "true again from the seventh day, with nothing left";
  EXPECT_EQ(UDC::GetDailyRewardReceivedDay(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Saved().dailyRewardInfo->collected, UDC::GetDailyRewardReceivedDay());
}

TEST_F(UserDataControllerTest, RecordWithoutDailyGiftStartsOneOnFirstAsk) {
  UserInfo old;  // saved before the daily gift existed
  StartWith(old);
  clock.Set(At(2025, 4, 1, 20, 0));
  EXPECT_TRUE(UDC::IsDailyRewardAvailable());
  // The gift starts at the time of the question, 20:00 on 1 April, and the start is saved at once.
  // Otherwise a restart would begin the gift again from a later time.
  EXPECT_EQ(Saved().dailyRewardInfo, (DailyRewardInfo{At(2025, 4, 1, 20, 0), {}}));
  EXPECT_EQ(UDC::GetDailyReward(), 1);
}

// Other scenes may ask before the start scene has loaded the record.
TEST_F(UserDataControllerTest, FirstAccessLoadsTheSavedRecord) {
  UserInfo record;
  record.coin = 77;
  // Written straight through the store, so the controller has not seen this record. With no Load
  // after the restart, the first getter has to fetch it.
  store->Save(UDC::kSaveKey, record);
  Restart();
  EXPECT_EQ(UDC::GetCurrentCoin(), 77);
}

// The menu loads the record on every visit: a write that failed meanwhile must
// not send the game back to what the disk still holds, nor lose the record.
TEST_F(UserDataControllerTest, LoadingAgainKeepsTheRecordTheDiskHasNotTakenYet) {
  Load();
  UDC::UpdateCoin(40);
  {
    // Writes fail while this object lives, so its block marks how long the disk is full.
    FailingWrites diskFull;
    // The coins were queued for writing behind the game; waiting here makes the failure happen
    // before the next Load, and false reports it.
    EXPECT_FALSE(store->WaitIdle());
    // The file still holds 0 coins at this point. Reading it again would throw away the 40 that
    // exist in memory alone.
    Load();
  }
  EXPECT_EQ(UDC::GetCurrentCoin(), 40);
  EXPECT_EQ(Saved().coin, 40) << "the write is tried again";
}

TEST_F(UserDataControllerTest, WithoutADataDirectoryNothingIsWritten) {
  // Drops the set-up the fixture made, so the calls below work on a record in memory with no place
  // to save it.
  UserDataController::Reset();
  UDC::UpdateCoin(5);
  EXPECT_EQ(UDC::GetCurrentCoin(), 5);
  // Not even the directory may appear, which is a stronger check than looking for the save file.
  EXPECT_FALSE(std::filesystem::exists(dir.path()));
  UserDataController::Reset();
  EXPECT_EQ(UDC::GetCurrentCoin(), 0) << "Reset forgets the record in memory";
}

}  // namespace
