// The generic notice and the not-enough-coins offer.
#include <gtest/gtest.h>

#include <string>

#include "MenuPopupFixture.h"
#include "player/Config.h"
#include "player/UserDataController.h"
#include "ui/popups/NotEnoughCoinPopup.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/popups/PurchaseSuccessPopup.h"

namespace popups_test {
namespace {

class NoticePopupTest : public MenuPopupFixture {
 protected:
  // Config values are static and outlive a test, so a changed coin reward would carry over into
  // the next one.
  ~NoticePopupTest() override { Config::Reset(); }

  // Builds a notice with its texts and buttons and registers it with the menu, which makes it the
  // target of ShowNotification and of the ad gate's messages.
  NotificationPopup& Notice() {
    auto& notice = Popup<NotificationPopup>("Notice");
    notice.titleTxt = &ImageText("Title");
    notice.descriptionTxt = &ImageText("Description");
    notice.closeButton = &MakeButton("Action");
    notice.xButton = &MakeButton("X");
    menu.notificationPopup = &notice;
    return notice;
  }
};

TEST_F(NoticePopupTest, TheActionButtonRunsTheNewestActionAndTheCrossRunsNone) {
  NotificationPopup& notice = Notice();
  Log actions;
  menu.ShowNotification("OLD", "old line", [&actions] { actions.push_back("old"); });
  // Closed without its button, so the old action is still unused when the next notice arrives. The
  // new one must replace it, not join it: one press then gives just "new".
  notice.Close();
  Frames(kAnimationFrames);
  menu.ShowNotification("NEW", "new line", [&actions] { actions.push_back("new"); });
  EXPECT_EQ(notice.titleTxt->text, "NEW");
  EXPECT_EQ(notice.descriptionTxt->text, "new line");
  notice.closeButton->onClick.Invoke();
  Frames(kAnimationFrames);
  EXPECT_EQ(actions, Log{"new"});
  EXPECT_FALSE(Active(notice));

  menu.ShowNotification("AGAIN", "", [&actions] { actions.push_back("again"); });
  notice.xButton->onClick.Invoke();
  Frames(kAnimationFrames);
  // The list is unchanged from before, which shows that the cross ran neither the new action nor
  // the earlier one.
  EXPECT_EQ(actions, Log{"new"});
  EXPECT_FALSE(Active(notice));
}

TEST_F(NoticePopupTest, AWatchedAdSwapsTheOfferForACoinRewardWithoutRunningTheCallersCallback) {
  auto& offer = Popup<NotEnoughCoinPopup>("NotEnough");
  offer.adButton = &MakeButton("Ad");
  offer.closeButton = &MakeButton("Close");
  offer.adValue = &ImageText("AdValue");
  menu.notEnoughCoinPopup = &offer;
  auto& reward = Popup<PurchaseSuccessPopup>("Reward");
  reward.coinValueText = &ImageText("Value");
  menu.purchaseSuccessPopup = &reward;

  // Set before the offer is shown, because its text is checked right after the opening: 2500 on
  // the offer, +2500 on the reward.
  Config::REWARDED_FREE_COIN = 2500;
  bool called = false;
  LoadAd();
  menu.ShowNotEnoughCoinPopup([&called] { called = true; });
  EXPECT_EQ(offer.adValue->text, "2500");
  WatchAd(*offer.adButton, [&] { return Active(reward); });
  // The wait stops as soon as the reward is active, and the offer is still in its closing
  // animation then, so the two overlap.
  EXPECT_TRUE(offer.isClosing());
  EXPECT_EQ(reward.coinValueText->text, "+2500");
  EXPECT_FALSE(called);
}

TEST_F(NoticePopupTest, OfflineTheOfferStaysOpenUnderTheNoConnectionNotice) {
  // Needed before the press: the gate reports a lost connection through the menu's notice popup.
  NotificationPopup& notice = Notice();
  auto& offer = Popup<NotEnoughCoinPopup>("NotEnough");
  offer.adButton = &MakeButton("Ad");
  menu.notEnoughCoinPopup = &offer;
  // The fixture starts online, so this is a connection that drops while the menu is running.
  reachability().Set(false);
  menu.ShowNotEnoughCoinPopup({});
  offer.adButton->onClick.Invoke();
  Frames(kAnimationFrames);
  EXPECT_TRUE(Active(offer));
  EXPECT_FALSE(offer.isClosing());
  EXPECT_TRUE(Active(notice));
  EXPECT_EQ(notice.titleTxt->text, "NO CONNECTION");
  // Both popups are open at once, so the sorting order decides that the notice is drawn above the
  // offer.
  EXPECT_GT(notice.GetSortingOrder(), offer.GetSortingOrder());
}

}  // namespace
}  // namespace popups_test
