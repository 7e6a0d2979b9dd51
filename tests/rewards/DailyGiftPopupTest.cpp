// The daily gift in the real menu: the days a player may claim as time goes
// by (and when the clock goes back), claiming, a day of two gifts paid once
// each, and the reminder a claimed day schedules.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "RewardMenuFixture.h"
#include "rewards/DailyGiftPopup.h"
#include "ui/popups/PurchaseSuccessPopupWithDoubleValue.h"

namespace rewards_test {
namespace {

using std::chrono::hours;

class DailyGiftPopupTest : public RewardMenuFixture {
 protected:
  DailyGiftPopup& OpenGifts() {
    popups().ShowDailyGiftPopup();
    Frames(40);
    return *popups().dailyGiftPopup;
  }
  // Days 1 to 7: W wait, R ready, C claimed.
  static std::string Statuses(DailyGiftPopup& gifts) {
    std::string out;
    const auto letter = [](DailyGiftStatus s) { return s == DailyGiftStatus::Wait ? 'W' : s == DailyGiftStatus::Ready ? 'R' : 'C'; };
    for (const auto& cell : gifts.dailyGiftItems) out += letter(cell->status());
    out += letter(gifts.day7->status());
    return out;
  }
  int Reminders() const {
    const auto& pending = engine::PlatformServices::Of(const_cast<engine::Engine&>(engine))->notifications().Pending();
    return static_cast<int>(std::count_if(pending.begin(), pending.end(), [](const engine::PendingNotification& p) {
      return p.notification.group == "DefaultChannel";
    }));
  }
};

TEST_F(DailyGiftPopupTest, ADayOpensADayAfterTheOneBeforeAndWaitsUntilClaimed) {
  UserDataController::LoadUserData();  // the record is made at 10:00
  const struct {
    hours since;
    const char* statuses;
  } cases[] = {
      {hours(0), "RWWWWWW"},
      {hours(-50), "RWWWWWW"},  // the clock set back: still the first day
      {hours(24), "RWWWWWW"},   // exactly one day: day 2 not yet
      {hours(84), "RRRRWWW"},   // three and a half days, nothing claimed
      {hours(6 * 24), "RRRRRRW"},
      {hours(6 * 24 + 1), "RRRRRRR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.since.count());
    clock.Set(At(30, 10) + c.since);
    OpenMenu();
    EXPECT_EQ(Statuses(OpenGifts()), c.statuses);
  }
}

TEST_F(DailyGiftPopupTest, MissedDaysAreClaimedInARowAndStayClaimed) {
  UserDataController::LoadUserData();
  clock.Set(At(30, 10) + hours(84));
  OpenMenu();
  DailyGiftPopup& gifts = OpenGifts();
  for (int day = 0; day < 4; ++day) {
    gifts.dailyGiftItems[day]->claimButton->onClick.Invoke();
    while (popups().TopPopup() != &gifts) {  // collect what the day gave
      popups().TopPopup()->OnBackKey();
      Frames(40);
    }
  }
  EXPECT_EQ(Statuses(gifts), "CCCCWWW");
  EXPECT_EQ(UserDataController::GetDailyRewardReceivedDay(), (std::vector<int>{1, 2, 3, 4}));
  gifts.Close();
  Frames(40);
  EXPECT_EQ(Statuses(OpenGifts()), "CCCCWWW");
}

TEST_F(DailyGiftPopupTest, ADayOfTwoGiftsPaysEachOnce) {
  UserDataController::LoadUserData();
  clock.Set(At(30, 10) + hours(49));  // day 3: 1000 coins and a life
  OpenMenu();
  DailyGiftPopup& gifts = OpenGifts();
  const int64_t coins = UserDataController::GetCurrentCoin();
  const int64_t lives = UserDataController::GetTotalLife();
  gifts.dailyGiftItems[2]->claimButton->onClick.Invoke();
  Frames(40);
  PurchaseSuccessPopupWithDoubleValue& reward = *popups().purchaseSuccessPopupWithDoubleValue;
  ASSERT_TRUE(reward.gameObject().activeSelf());
  EXPECT_EQ(reward.coinValueText->text, "+1000");
  reward.closeButton->onClick.Invoke();
  Frames(40);
  ASSERT_TRUE(reward.gameObject().activeSelf()) << "the second gift's popup follows the first";
  EXPECT_EQ(reward.lifeValueText->text, "+1");
  reward.closeButton->onClick.Invoke();
  Frames(200);
  EXPECT_FALSE(reward.gameObject().activeSelf());
  EXPECT_EQ(UserDataController::GetCurrentCoin(), coins + 1000);
  EXPECT_EQ(UserDataController::GetTotalLife(), lives + 1);
}

TEST_F(DailyGiftPopupTest, ClaimingADayBeforeTheLastRemindsOfTheNextTheLastDayDoesNot) {
  UserDataController::LoadUserData();
  clock.Set(At(30, 10) + hours(7 * 24));
  OpenMenu();
  DailyGiftPopup& gifts = OpenGifts();
  EXPECT_EQ(Reminders(), 0);
  gifts.day7->claimButton->onClick.Invoke();
  EXPECT_EQ(Reminders(), 0);
  EXPECT_EQ(gifts.day7->status(), DailyGiftStatus::Claimed);
  gifts.dailyGiftItems[0]->claimButton->onClick.Invoke();
  EXPECT_EQ(Reminders(), 1);
}

}  // namespace
}  // namespace rewards_test
