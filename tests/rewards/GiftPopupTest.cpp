// The level gift in the real menu: five boxes drawn once per record, their
// doors opening in turn the first time, ads watched toward a box's skin, and
// the popup after a won level 4, first win or replay.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RewardMenuFixture.h"
#include "rewards/GiftPopup.h"
#include "ui/popups/CongratsPopup.h"

namespace rewards_test {
namespace {

class GiftPopupTest : public RewardMenuFixture {
 protected:
  // Two frames open the popup but leave its doors closed the first time, so a test can still watch
  // them slide.
  GiftPopup& OpenGift() {
    popups().ShowGiftPopup();
    Frames(2);
    return *popups().giftPopup;
  }
  // Each box: its doors shown (closed or sliding).
  static std::vector<bool> DoorsShown(const GiftPopup& gift) {
    std::vector<bool> shown;
    for (const auto& box : gift.giftItems) shown.push_back(box->door1->gameObject().activeSelf());
    return shown;
  }
  // The skins in the order of the boxes, so comparing two lists also checks that no box changed
  // its place.
  static std::vector<std::string> Skins(const GiftPopup& gift) {
    std::vector<std::string> skins;
    for (const auto& box : gift.giftItems) skins.push_back(box->item().skinName);
    return skins;
  }
};

TEST_F(GiftPopupTest, TheFirstOpeningDrawsFiveBoxesAndOpensTheirDoorsInTurnLaterOnesShowThemOpen) {
  OpenMenu();
  GiftPopup& gift = OpenGift();
  const std::vector<int> chosen = UserDataController::GetGiftList();
  ASSERT_EQ(chosen.size(), 5u);
  EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), 5u) << "five different entries";
  // Being drawn is enough to enter a skin in the unlock progress, before any ad is watched for it.
  for (const std::string& skin : Skins(gift)) EXPECT_TRUE(UserDataController::IsInUnlockProgress(skin)) << skin;

  EXPECT_EQ(DoorsShown(gift), std::vector<bool>(5, true)) << "closed";
  std::vector<int> openedAt(5, -1);  // the frame each box's door began to slide
  // Steps one frame at a time to note when each door passes the threshold. A door that never moves
  // keeps -1 and fails the lower bound below.
  for (int frame = 0; frame < 5 * 60; ++frame) {
    Frames(1);
    for (size_t i = 0; i < 5; ++i)
      if (openedAt[i] < 0 && gift.giftItems[i]->door1->transform().localPosition().x < -46.0f)
        openedAt[i] = frame;
  }
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(openedAt[i], 55);
    EXPECT_LE(openedAt[i], 4 * 60 + 2);
    if (i > 0) {
      EXPECT_GT(openedAt[i], openedAt[i - 1]);
    }
  }
  // The wait between the last two doors must be shorter than the wait between the first two.
  EXPECT_LT(openedAt[4] - openedAt[3], openedAt[1] - openedAt[0]) << "faster towards the end";

  const std::vector<std::string> skins = Skins(gift);
  gift.Close();
  Frames(40);
  OpenGift();
  EXPECT_EQ(Skins(gift), skins);
  EXPECT_EQ(DoorsShown(gift), std::vector<bool>(5, false)) << "the boxes stand open";
}

TEST_F(GiftPopupTest, TheLastAdABoxNeedsUnlocksAndSelectsItsSkin) {
  OpenMenu();
  Frames(90);  // the first ad has loaded
  GiftPopup& gift = OpenGift();
  GiftItem& box = *gift.giftItems[0];
  // A copy, so the skin and its number of ads stay at hand while the popup is closed and opened
  // again.
  const GiftInfo info = box.item();
  // Starts at 1 to leave exactly one ad to watch: a box that takes 3 gets two steps here, and a
  // box that takes 1 gets none.
  for (int i = 1; i < info.unlockValue; ++i) UserDataController::UnlockProgress(info.skinName);
  // The progress was changed behind the open popup, so it is opened again to set the box up from
  // the record.
  gift.Close();
  Frames(40);
  OpenGift();
  ASSERT_TRUE(box.watchAdButton->gameObject().activeSelf());

  box.watchAdButton->onClick.Invoke();
  // Waits for the ad to finish, at most 600 frames; if the skin is still locked then, the next
  // check fails.
  for (int i = 0; i < 60 * 10 && !UserDataController::IsSkinUnlock(info.skinName); ++i) Frames(1);
  EXPECT_TRUE(UserDataController::IsSkinUnlock(info.skinName));
  EXPECT_EQ(UserDataController::GetSelectedSkin(), info.skinName);
  EXPECT_EQ(box.numberText->text, std::to_string(info.unlockValue) + "/" + std::to_string(info.unlockValue));
  EXPECT_TRUE(popups().congratsPopup->gameObject().activeSelf());

  gift.Close();
  Frames(40);
  OpenGift();
  EXPECT_TRUE(box.claimedObj->activeSelf());
  EXPECT_FALSE(box.watchAdButton->gameObject().activeSelf());
}

TEST_F(GiftPopupTest, WinningLevelFourOpensTheSameBoxesWithTheirProgressFirstWinOrReplay) {
  ReachLevel(4);
  UserDataController::SetLevelWin(4, 0);
  // The popup is expected to be open with the menu after the win; nothing here calls
  // ShowGiftPopup.
  OpenMenu(4);
  GiftPopup& first = *popups().giftPopup;
  ASSERT_TRUE(first.gameObject().activeSelf());
  const std::vector<int> chosen = UserDataController::GetGiftList();
  // One step for the third box, made after the popup opened, so the "1/" expected at the end has
  // to come from the record.
  UserDataController::UnlockProgress(first.giftItems[2]->item().skinName);

  ReachLevel(9);
  UserDataController::SetLevelWin(4, 0);  // level 4 played again and won
  OpenMenu(9);
  GiftPopup& again = *popups().giftPopup;
  ASSERT_TRUE(again.gameObject().activeSelf());
  // A replay at level 9 must not draw new boxes, or the progress made on the old ones would no
  // longer be shown.
  EXPECT_EQ(UserDataController::GetGiftList(), chosen);
  EXPECT_EQ(again.giftItems[2]->numberText->text, "1/" + std::to_string(again.giftItems[2]->item().unlockValue));
}

}  // namespace
}  // namespace rewards_test
