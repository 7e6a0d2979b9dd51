// The trial skin's lifetime on the real menu scene: it outlives losses and
// visits of the menu, and the menu after the next won level offers to buy it,
// to try it one more level, or to give it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/UserDataController.h"
#include "rewards/RewardsRegistration.h"
#include "rewards/SkinData.h"
#include "rewards/SkinExpiredPopup.h"
#include "ui/popups/CongratsPopup.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/scenes/SceneFileFixture.h"

namespace scenes_test {
namespace {

class SkinExpiredPopupTest : public SceneFileFixture {
 protected:
  // Level 6 replayed from level 8: no level skin, no first-win bonus to count,
  // and no daily gift over the offer (a win of level 7 brings that).
  static constexpr int kWon = 6;
  static constexpr int kCurrent = 8;

  SkinExpiredPopupTest() {
    RegisterRewardsContent();  // the owned-skin rule, which the fixture's reset cleared
    RecordLoadsOf({"Level 8"});
    InstallServices(true);
    ReachLevel(kCurrent);
    UserDataController::UpdateSelectedSkin("3");
  }
  // Back in the menu, after a won level or not; a rewarded ad loaded.
  void OpenMenu(bool won) {
    if (won) UserDataController::SetLevelWin(kWon, 0);
    ASSERT_TRUE(Load("Menu"));
    const engine::LocalAdNetwork::Timings& t = engine::PlatformServices::Of(engine)->localAds().timings();
    Frames(static_cast<int>((t.initialize + t.fill) * 60.0 + 0.5) + 2);
  }
  SkinExpiredPopup& Popup() { return *MenuPopupController::Instance()->skinExpiredPopup; }
  SkinData& Catalogue() { return *MenuScene::Instance()->skinData; }
  bool Offered() { return Popup().gameObject().activeSelf(); }
  static std::string Wears(const engine::SkeletonGraphic* view) {
    return view && view->skeleton() && view->skeleton()->skin() ? view->skeleton()->skin()->name : "<none>";
  }
  std::string MenuBallWears() { return Wears(Get<engine::SkeletonGraphic>("Red")); }
  static bool Shown(const engine::Ref<engine::ui::Button>& button) { return button->gameObject().activeSelf(); }
  void Press(const engine::Ref<engine::ui::Button>& button) {
    button->onClick.Invoke();
    Frames(40);
  }
};

TEST_F(SkinExpiredPopupTest, TheTrialOutlivesLossesAndVisitsAndClosingTheOfferEndsIt) {
  UserDataController::DemoSkin("7");
  OpenMenu(false);  // the level was lost, or left
  EXPECT_FALSE(Offered());
  EXPECT_EQ(MenuBallWears(), "7_1");
  EXPECT_TRUE(UserDataController::IsDemoSkin());

  OpenMenu(true);
  ASSERT_TRUE(Offered());
  EXPECT_EQ(Wears(Popup().red.get()), "7_1");
  EXPECT_EQ(Wears(Popup().blue.get()), "7_2");
  Press(Popup().closeButton);
  EXPECT_FALSE(Offered());
  EXPECT_FALSE(UserDataController::IsDemoSkin());
  EXPECT_EQ(MenuBallWears(), "3_1");
  EXPECT_FALSE(UserDataController::IsSkinUnlock("7"));
}

TEST_F(SkinExpiredPopupTest, TheBackKeyEndsTheTrialAsTheCloseButtonDoes) {
  UserDataController::DemoSkin("7");
  OpenMenu(true);
  ASSERT_TRUE(Offered());
  // Under the offer lies the win popup; the back key goes to the top one.
  for (bool down : {true, false}) {
    engine::Input(engine).Push(engine::InputEvent::KeyChange(engine::Key::Escape, down));
    Frames(1);
  }
  Frames(40);
  EXPECT_FALSE(Offered());
  EXPECT_FALSE(UserDataController::IsDemoSkin());
}

TEST_F(SkinExpiredPopupTest, OneMoreLevelAfterAWatchedAdKeepsTheTrial) {
  UserDataController::DemoSkin("7");
  OpenMenu(true);
  ASSERT_TRUE(Offered());
  Popup().tryButton->onClick.Invoke();
  for (int i = 0; i < 3600 && loaded.empty(); ++i) Frames(1);
  EXPECT_EQ(loaded, std::vector<std::string>{"Level 8"}) << "the current level";
  EXPECT_EQ(UserDataController::GetSelectedSkin(), "7");
}

// 1000 and 500 more a skin, two bought: 2000, the coin tab's price; then 2500.
TEST_F(SkinExpiredPopupTest, ACoinSkinIsBoughtAtTheCoinTabsPriceAndTheTrialIsOver) {
  UserDataController::BoughtSkin("13");
  UserDataController::BoughtSkin("25");
  UserDataController::UpdateCoin(2000);
  UserDataController::DemoSkin("1");
  ASSERT_TRUE(Load("Menu"));  // the catalogue, before the offer reads its price
  Catalogue().baseCoinValue = 1000;
  Catalogue().increaseValue = 500;
  OpenMenu(true);
  ASSERT_TRUE(Offered());
  ASSERT_TRUE(Shown(Popup().buyByCoinButton));
  EXPECT_EQ(Popup().coinValue->text, "2000");
  Press(Popup().buyByCoinButton);
  EXPECT_EQ(UserDataController::GetCurrentCoin(), 0);
  EXPECT_TRUE(UserDataController::IsSkinUnlock("1"));
  EXPECT_FALSE(UserDataController::IsDemoSkin());
  EXPECT_EQ(UserDataController::GetSelectedSkin(), "1");
  EXPECT_EQ(MenuBallWears(), "1_1");
  EXPECT_EQ(Catalogue().CoinPrice(UserDataController::GetBoughSkinNumber()), 2500);
  CongratsPopup* unlocked = MenuPopupController::Instance()->congratsPopup.get();
  EXPECT_TRUE(unlocked->gameObject().activeSelf());
  EXPECT_EQ(Wears(unlocked->red.get()), "1_1");

  OpenMenu(true);
  EXPECT_FALSE(Offered()) << "bought: nothing to offer after the next win";
}

TEST_F(SkinExpiredPopupTest, EnterPressesTheCoinPriceFirst) {
  UserDataController::DemoSkin("1");
  OpenMenu(true);
  ASSERT_TRUE(Offered());
  UserDataController::UpdateCoin(Catalogue().CoinPrice(0));
  for (bool down : {true, false}) {
    engine::Input(engine).Push(engine::InputEvent::KeyChange(engine::Key::Enter, down));
    Frames(1);
  }
  EXPECT_TRUE(UserDataController::IsSkinUnlock("1"));
  EXPECT_FALSE(UserDataController::IsDemoSkin());
}

TEST_F(SkinExpiredPopupTest, TooFewCoinsBuyNothingAndOfferCoinsForAnAd) {
  UserDataController::UpdateCoin(1);
  UserDataController::DemoSkin("1");
  OpenMenu(true);
  Press(Popup().buyByCoinButton);
  EXPECT_TRUE(MenuPopupController::Instance()->notEnoughCoinPopup->gameObject().activeSelf());
  EXPECT_TRUE(Offered());
  EXPECT_TRUE(UserDataController::IsDemoSkin());
  EXPECT_EQ(UserDataController::GetCurrentCoin(), 1);
}

TEST_F(SkinExpiredPopupTest, ASkinNotSoldForCoinsIsOnlyTriedAgainOrGivenBack) {
  for (const char* skin : {"17", "13", "34"}) {  // level, spin, ad skins
    SCOPED_TRACE(skin);
    UserDataController::DemoSkin(skin);
    OpenMenu(true);
    ASSERT_TRUE(Offered());
    EXPECT_FALSE(Shown(Popup().buyByCoinButton));
    EXPECT_TRUE(Shown(Popup().tryButton));
    EXPECT_TRUE(Shown(Popup().closeButton));
  }
}

}  // namespace
}  // namespace scenes_test
