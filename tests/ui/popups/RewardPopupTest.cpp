// The reward popups of the menu: what each way out pays.
#include <gtest/gtest.h>

#include <string>

#include "MenuPopupFixture.h"
#include "player/UserDataController.h"
#include "ui/popups/PurchaseSuccessPopup.h"
#include "ui/popups/PurchaseSuccessPopupWithDoubleValue.h"

namespace popups_test {
namespace {

// Each test wires a popup into the menu manager, shows it through the manager's own call, presses
// a way out and steps frames until the coins or lives have landed. What was paid is read from
// UserDataController as a difference from a balance noted earlier, so no test depends on the
// starting amount. Presses made while a popup closes, shows made while it closes and reopenings
// all use the same popup object, which is where a payment could be lost or made twice.
constexpr int kCountFrames = 120;  // well past the coins' flight and count-up

class RewardPopupTest : public MenuPopupFixture {
 protected:
  // The member pointer names the manager's slot to fill, so one helper serves both popup classes.
  // A test must call this before the matching show call, because that slot is how the manager
  // reaches the popup.
  template <class P>
  P& Wire(engine::Ref<P> MenuPopupController::*field, const std::string& name = "Reward") {
    P& popup = Popup<P>(name);
    popup.closeButton = &MakeButton("Collect");
    popup.coinValue = &Element("CoinValue", popup, {0, 0}, {10, 10}).gameObject();
    popup.lifeValue = &Element("LifeValue", popup, {0, 0}, {10, 10}).gameObject();
    popup.coinValueText = &ImageText("CoinValueText");
    popup.lifeValueText = &ImageText("LifeValueText");
    menu.*field = &popup;
    return popup;
  }
  PurchaseSuccessPopupWithDoubleValue& WireDouble() {
    auto& popup = Wire(&MenuPopupController::purchaseSuccessPopupWithDoubleValue, "Double");
    popup.doubleButton = &MakeButton("Double");
    return popup;
  }
  int64_t Purse() const { return UserDataController::GetCurrentCoin(); }
  int64_t Hearts() const { return UserDataController::GetTotalLife(); }
};

// The reward on show is already earned: the back key collects it as the
// button does, and whatever else is pressed while it closes pays nothing more.
TEST_F(RewardPopupTest, TheBackKeyCollectsEitherRewardPopupOnce) {
  // Both popups are wired once and shown twice each, so every second case also proves that a popup
  // works again after an earlier collection.
  PurchaseSuccessPopup& plain = Wire(&MenuPopupController::purchaseSuccessPopup);
  PurchaseSuccessPopupWithDoubleValue& doubled = WireDouble();
  const struct {
    PurchaseSuccessPopup* popup;
    PurchaseType type;
    int callbacks;  // the coins' count-up runs it; lives never do
  } cases[] = {{&plain, PurchaseType::FreeCoin, 1},
               {&plain, PurchaseType::FreeLife, 0},
               {&doubled, PurchaseType::FreeCoin, 1},
               {&doubled, PurchaseType::FreeLife, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.popup->gameObject().name + " " + std::to_string(static_cast<int>(c.type)));
    // Balances are noted anew in each pass because payments add up: after the first coin case the
    // purse already stands 500 higher.
    const int64_t purse = Purse();
    const int64_t hearts = Hearts();
    int callbacks = 0;
    if (c.popup == &plain)
      menu.ShowPurchaseSuccess(c.type, 500, [&callbacks] { ++callbacks; });
    else
      menu.ShowPurchaseSuccessDoubleValue(c.type, 500, [&callbacks] { ++callbacks; });
    Frames(kAnimationFrames);
    // The first back key collects. Each BackKey takes two frames, so the second one and the button
    // press still fall inside the 31-frame closing animation.
    BackKey();
    BackKey();
    c.popup->closeButton->onClick.Invoke();
    Frames(kCountFrames);
    EXPECT_FALSE(Active(*c.popup));
    // Checking both balances in every case catches a double payment, which would read 1000, as
    // well as a reward that lands in the wrong one.
    EXPECT_EQ(Purse() - purse, c.type == PurchaseType::FreeCoin ? 500 : 0);
    EXPECT_EQ(Hearts() - hearts, c.type == PurchaseType::FreeLife ? 500 : 0);
    EXPECT_EQ(callbacks, c.callbacks);
  }
}

// A reward shown while the popup still closes from the last one is shown
// again, not dropped, and pays on its own.
TEST_F(RewardPopupTest, ARewardShownWhileThePopupClosesIsPaidToo) {
  PurchaseSuccessPopup& popup = Wire(&MenuPopupController::purchaseSuccessPopup);
  const int64_t hearts = Hearts();
  menu.ShowPurchaseSuccess(PurchaseType::FreeLife, 3, {});
  popup.closeButton->onClick.Invoke();
  // 15 of the 31 closing frames have run, so the next show finds the popup still shrinking.
  Frames(kHalfway);
  menu.ShowPurchaseSuccess(PurchaseType::FreeLife, 2, {});
  Frames(kAnimationFrames);
  EXPECT_TRUE(Active(popup));
  EXPECT_EQ(popup.lifeValueText->text, "+2");
  BackKey();
  Frames(kCountFrames);
  // 3 from the first press and 2 from the back key. A dropped second reward would leave 3.
  EXPECT_EQ(Hearts(), hearts + 5);
  EXPECT_EQ(menu.StackCount(), 0);
}

TEST_F(RewardPopupTest, ThreeFreeLivesShowPlusThreeAndCollectingAddsThemWithoutTheCallback) {
  PurchaseSuccessPopup& popup = Wire(&MenuPopupController::purchaseSuccessPopup);
  bool called = false;
  menu.ShowPurchaseSuccess(PurchaseType::FreeLife, 3, [&called] { called = true; });
  // No frame has run since the show call, so the label and the choice of icon must be set by that
  // call itself.
  EXPECT_EQ(popup.lifeValueText->text, "+3");
  EXPECT_TRUE(popup.lifeValue->activeSelf());
  EXPECT_FALSE(popup.coinValue->activeSelf());

  const int64_t hearts = Hearts();
  popup.closeButton->onClick.Invoke();
  popup.closeButton->onClick.Invoke();  // a second press while it shrinks away
  Frames(kCountFrames);
  EXPECT_EQ(Hearts(), hearts + 3);
  EXPECT_FALSE(called);
  EXPECT_FALSE(Active(popup));
}

TEST_F(RewardPopupTest, CollectedCoinsReachThePurseAndTheCallbackRunsWhenTheCountEnds) {
  PurchaseSuccessPopup& popup = Wire(&MenuPopupController::purchaseSuccessPopup);
  bool called = false;
  menu.ShowPurchaseSuccess(PurchaseType::FreeCoin, 250, [&called] { called = true; });
  EXPECT_EQ(popup.coinValueText->text, "+250");
  EXPECT_FALSE(popup.lifeValue->activeSelf());
  const int64_t purse = Purse();
  popup.closeButton->onClick.Invoke();
  // One frame separates the press from the callback: it must wait for the count-up and not run
  // from the click.
  Frame();
  EXPECT_FALSE(called) << "the coins are still counting up";
  Frames(kCountFrames);
  EXPECT_TRUE(called);
  EXPECT_EQ(Purse(), purse + 250);
  EXPECT_EQ(coins->coinText->text, std::to_string(purse + 250));
}

TEST_F(RewardPopupTest, DoublingFiveHundredCoinsPaysAThousandOnceThenRunsTheCallback) {
  PurchaseSuccessPopupWithDoubleValue& popup = WireDouble();
  int called = 0;
  LoadAd();
  const int64_t purse = Purse();
  menu.ShowPurchaseSuccessDoubleValue(PurchaseType::FreeCoin, 500, [&called] { ++called; });
  // The wait ends when the popup is closing or already inactive, since either state means that the
  // ad's reward has been taken.
  WatchAd(*popup.doubleButton, [&] { return popup.isClosing() || !Active(popup); });
  ASSERT_TRUE(popup.isClosing() || !Active(popup)) << "the earned reward closes the popup";
  EXPECT_EQ(called, 0);
  popup.closeButton->onClick.Invoke();  // too late: the reward is on its way
  Frames(kCountFrames);
  // 2 x 500. Had the late press on Collect counted too, the purse would be up 1500.
  EXPECT_EQ(Purse(), purse + 1000);
  EXPECT_EQ(called, 1);
}

TEST_F(RewardPopupTest, DoublingLivesAddsTwiceTheValue) {
  PurchaseSuccessPopupWithDoubleValue& popup = WireDouble();
  LoadAd();
  const int64_t hearts = Hearts();
  menu.ShowPurchaseSuccessDoubleValue(PurchaseType::FreeLife, 3, {});
  WatchAd(*popup.doubleButton, [&] { return popup.isClosing() || !Active(popup); });
  Frames(kCountFrames);
  EXPECT_EQ(Hearts(), hearts + 6);
}

// A popup shown again replaces its listeners: one press pays the newest reward once.
TEST_F(RewardPopupTest, ReopeningPaysOnlyTheNewestReward) {
  PurchaseSuccessPopup& popup = Wire(&MenuPopupController::purchaseSuccessPopup);
  popup.displayType = PopupDisplayType::None;
  menu.ShowPurchaseSuccess(PurchaseType::FreeCoin, 100, {});
  // Close is called directly, not through the button, so the 100 coins are never collected. Their
  // listener is what the second show has to replace.
  popup.Close();
  menu.ShowPurchaseSuccess(PurchaseType::FreeLife, 2, {});
  // Read after the second show: a leftover listener from the first would raise the purse by 100 on
  // the press below.
  const int64_t purse = Purse();
  const int64_t hearts = Hearts();
  popup.closeButton->onClick.Invoke();
  Frames(kCountFrames);
  EXPECT_EQ(Purse(), purse);
  EXPECT_EQ(Hearts(), hearts + 2);
}

}  // namespace
}  // namespace popups_test
