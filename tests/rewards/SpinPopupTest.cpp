// The lucky spin in the real menu: the first prize, prizes never won, owned
// skins paid as coins, the count-down and the badge, and the reminder a free
// spin schedules.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "RewardMenuFixture.h"
#include "platform/ui/Image.h"
#include "player/Config.h"
#include "rewards/CustomNotification.h"
#include "rewards/LuckySpinButton.h"
#include "rewards/SpinPopup.h"
#include "ui/popups/CongratsPopup.h"

namespace rewards_test {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

// Works on the popup the real menu builds. The tests put any needed player data or configuration
// in place, open the menu, show the popup through OpenSpin, and then invoke a button or move the
// fixture's clock before reading angles, texts and player data. UserDataController is the shared
// state: the popup's spins reach it, and tests also write it directly to skip the wheel. Frames
// runs the animation, while Pass and clock move the time that the cool-down is measured against,
// so the two can be stepped apart.
class SpinPopupTest : public RewardMenuFixture {
 protected:
  // Call OpenMenu first. The 40 frames give the popup time to come up before its buttons are used.
  SpinPopup& OpenSpin() {
    popups().ShowSpinPopup();
    Frames(40);
    return *popups().spinPopup;
  }
  // Returns whether the button can be pressed, and on the way expects its look to agree: a grey
  // image exactly when it can't be pressed, and the matching text colour.
  bool FreeSpinReady(SpinPopup& spin) {
    const bool grey = spin.freeSpinButton->gameObject().GetComponent<engine::ui::Image>()->material ==
                      engine::Material::Grayscale;
    EXPECT_NE(spin.freeSpinButton->IsInteractable(), grey);
    EXPECT_EQ(spin.spinRemain->text, "FREE SPIN");
    EXPECT_EQ(spin.spinRemain->color, spin.freeSpinButton->IsInteractable() ? spin.normalColor : spin.coolDownColor);
    return spin.freeSpinButton->IsInteractable();
  }
  // Reads the menu's button rather than the popup, so the menu must be open.
  static bool Badge() { return LuckySpinButton::Instance()->noticeObj->activeSelf(); }
};

TEST_F(SpinPopupTest, TheFirstSpinLandsOnTheFirstRewardAfterTenToElevenTurns) {
  OpenMenu();
  SpinPopup& spin = OpenSpin();
  ASSERT_EQ(spin.itemList.size(), 8u);
  spin.freeSpinButton->onClick.Invoke();
  Frames(5 * 60 + 5);
  // Eight slots take 45 degrees each, so slot 6 lies at 270. With ten full turns before it the
  // wheel ends at -3870 degrees, which is 10.75 turns.
  EXPECT_FLOAT_EQ(spin.rollObj->localRotation(), -3600.0f - 45.0f * 6.0f) << "the skin marked first, slot 6";
  ASSERT_TRUE(popups().congratsPopup->gameObject().activeSelf());
  EXPECT_EQ(popups().congratsPopup->red->initialSkinName, "13_1");
}

TEST_F(SpinPopupTest, APrizeNeverWonIsNeverDrawnAndEveryOtherIs) {
  OpenMenu();
  SpinPopup& spin = OpenSpin();
  UserDataController::Spin(false);
  UserDataController::Spin(false);  // past the first spin
  std::set<int> drawn;
  // Many draws make it unlikely that a winnable slot is missed by chance: one with a 5% share
  // would stay out of 400 draws about once in a billion runs.
  for (int i = 0; i < 400; ++i) drawn.insert(spin.ChoosePrize());
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6})) << "slot 7 is the never-won 5000 coins";
}

TEST_F(SpinPopupTest, ASkinPrizeThePlayerOwnsIsTwoThousandCoins) {
  // Unlocked before the popup opens, so the skin is already owned when the slots are filled.
  UserDataController::UnlockSkin("25");
  OpenMenu();
  SpinPopup& spin = OpenSpin();
  const SpinItem& slot = *spin.itemList[3];
  EXPECT_FALSE(slot.skinObj->activeSelf());
  EXPECT_TRUE(slot.coinObj->activeSelf());
  EXPECT_EQ(slot.valueText->text, "+2000");
  // The prize data changes along with the picture, so the slot doesn't show coins while its entry
  // still holds a skin.
  EXPECT_EQ(spin.data->data[3].type, ItemType::Coin);
  EXPECT_EQ(spin.data->data[3].value, 2000);
  EXPECT_EQ(spin.itemList[6]->valueText->text, "") << "a skin still locked stays a skin";
}

TEST_F(SpinPopupTest, TheCountDownRunsFromTheFreeSpinToTheNextAndTheBadgeFollows) {
  OpenMenu();
  EXPECT_TRUE(Badge()) << "a new player has a free spin";
  SpinPopup& spin = OpenSpin();
  EXPECT_TRUE(FreeSpinReady(spin));
  EXPECT_FALSE(spin.timeRemain->gameObject().activeSelf());

  spin.freeSpinButton->onClick.Invoke();
  Frames(2);
  EXPECT_FALSE(FreeSpinReady(spin));
  EXPECT_EQ(spin.timeRemain->text, "08:00:00");
  EXPECT_FALSE(Badge());
  Pass(seconds(1));
  EXPECT_EQ(spin.timeRemain->text, "07:59:59");
  // With the second already passed this makes 7:59:59 of the 8 hours, one second short of the next
  // free spin.
  Pass(hours(8) - seconds(2));
  EXPECT_EQ(spin.timeRemain->text, "00:00:01");
  EXPECT_FALSE(FreeSpinReady(spin));
  Pass(seconds(1));
  EXPECT_TRUE(FreeSpinReady(spin));
  EXPECT_FALSE(spin.timeRemain->gameObject().activeSelf());
  EXPECT_TRUE(Badge());
}

TEST_F(SpinPopupTest, ACooldownOfADayOrMoreShowsOnlyTheHoursOfTheDay) {
  // Of 26 hours one passes, which leaves 25. The hours wrap at 24, so the text reads 01 and not
  // 25.
  Config::FREE_SPIN_COOLDOWN_HOURS = 26.0f;
  UserDataController::Spin(true);
  clock.Advance(hours(1));
  OpenMenu();
  SpinPopup& spin = OpenSpin();
  EXPECT_EQ(spin.timeRemain->text, "01:00:00") << "25 hours left";
}

TEST_F(SpinPopupTest, AnAdSpinLeavesTheFreeSpinAndItsCountDownAsTheyWere) {
  OpenMenu();
  Frames(90);  // the first ad has loaded
  SpinPopup& spin = OpenSpin();
  spin.freeSpinButton->onClick.Invoke();
  Frames(5 * 60 + 5);
  popups().congratsPopup->Close();  // the first prize
  Frames(40);
  const engine::DateTime freeSpin = UserDataController::GetLastSpinTime();
  // Moves the count-down off its full 08:00:00. An ad spin that stamped a new free spin time would
  // set it back and show in both comparisons below.
  Pass(seconds(1));
  const std::string countDown = spin.timeRemain->text;

  spin.adSpinButton->onClick.Invoke();
  // Stops on the frame that counts the second spin, so the next check still finds the wheel
  // turning. The limit of 600 frames keeps a missing ad from hanging the test.
  for (int i = 0; i < 60 * 10 && UserDataController::GetTotalSpin() < 2; ++i) Frames(1);
  ASSERT_EQ(UserDataController::GetTotalSpin(), 2);
  EXPECT_FALSE(spin.adSpinButton->IsInteractable()) << "while the wheel turns";
  Frames(5 * 60 + 5);
  EXPECT_TRUE(spin.adSpinButton->IsInteractable());
  EXPECT_EQ(UserDataController::GetLastSpinTime(), freeSpin);
  EXPECT_FALSE(FreeSpinReady(spin));
  EXPECT_EQ(spin.timeRemain->text, countDown) << "the clock did not move";
}

TEST_F(SpinPopupTest, AFreeSpinSchedulesTheLuckySpinReminderOnce) {
  OpenMenu();
  SpinPopup& spin = OpenSpin();
  spin.freeSpinButton->onClick.Invoke();
  Frames(5 * 60 + 5);
  const auto& pending = notifications().Pending();
  // Counts by group, so notifications of other groups don't matter here.
  const auto reminders = std::count_if(pending.begin(), pending.end(), [](const engine::PendingNotification& p) {
    return p.notification.group == "ReminderChannel";
  });
  ASSERT_EQ(reminders, 1);
  EXPECT_EQ(CustomNotification::Instance()->scheduled().size(), 2u) << "the game reminder of the start, and this";
}

}  // namespace
}  // namespace rewards_test
