// The win screen from its prefab, in a menu scene with a popup manager and a
// coin counter, after a level has been won.
#include "ui/popups/WinPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Instantiate.h"
#include "platform/data/Prefab.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CoinController.h"
#include "services/AdManager.h"
#include "ui/popups/MenuPopupController.h"

namespace popups_test {
namespace {

// Won prepares a won level, a menu with its manager, coin counter and ads, and the popup made from
// its prefab; each test then shows the popup through the manager and steps game time. The payment
// comes in stages: the texts are set at once, the record is counted and paid after half a second,
// and the ad button can add the same coins again later. Tests compare the purse with the balance
// noted at the end of Won, and count analytics reports to catch a payment made twice.
constexpr int kPayFrames = 31;  // the 0.5 s of game time before the record is counted

class WinPopupTest : public GameSceneFixture {
 protected:
  // The menu after winning `won` with 12 coins while the player's level was `current`.
  void Won(int won, int current) {
    // Raises the player one level at a time and never lowers it, so a test that calls Won
    // repeatedly must go upwards, as the 7 then 9 of the doubling test do.
    while (UserDataController::GetCurrentLevel() < current)
      UserDataController::UpdateLevel(UserDataController::GetCurrentLevel());
    // The win is recorded before the menu loads, as it would be when a player comes back from a
    // level.
    UserDataController::SetLevelWin(won, 12);
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Menu"));
    engine::Scene& scene = engine.scenes().activeScene();
    engine::GameObject& root = scene.CreateGameObject("Popups");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.referenceResolution = {1280.0f, 720.0f};
    menu = &root.AddComponent<MenuPopupController>();
    scene.CreateGameObject("Coins").AddComponent<CoinController>();
    scene.CreateGameObject("Ads").AddComponent<AdManager>();
    std::string error;
    const engine::data::Prefab* prefab = engine.assets().LoadPrefab("WinPopup", error);
    ASSERT_NE(prefab, nullptr) << error;
    engine::GameObject* instance = engine::Instantiate(*prefab, root.transform());
    ASSERT_NE(instance, nullptr);
    popup = instance->GetComponent<WinPopup>();
    ASSERT_NE(popup, nullptr);
    menu->winPopup = popup;
    Steps(90);  // the menu's ad loads
    // Taken last, after the ad has loaded, so the balance and the emptied report list cover only
    // what the popup does.
    coins = UserDataController::GetCurrentCoin();
    analytics.calls.clear();
  }

  MenuPopupController* menu = nullptr;
  WinPopup* popup = nullptr;
  int64_t coins = 0;
};

TEST_F(WinPopupTest, AFirstWinShowsDoubleTheCoinsAndBonusPaysThemAndAdvancesTheLevel) {
  Won(7, 7);
  menu->ShowWinPopup();
  menu->ShowWinPopup();  // already open: changes nothing
  EXPECT_EQ(menu->StackCount(), 1);
  EXPECT_EQ(popup->levelText->text, "Level 7");
  // Twice the whole payment: 2 x (12 + 1000) = 2024. The purse itself gets the single 1012 further
  // down.
  EXPECT_EQ(popup->doubleCoinText->text, "2024");
  // 29 frames, just short of the payment; the two steps below bring the total to 31 and let it
  // happen.
  Steps(kPayFrames - 2);
  EXPECT_TRUE(UserDataController::IsLastLevelWin()) << "a menu closed within the half second shows it again";
  EXPECT_EQ(UserDataController::GetCurrentCoin(), coins);

  Steps(2);
  EXPECT_FALSE(UserDataController::IsLastLevelWin());
  EXPECT_EQ(UserDataController::GetCurrentLevel(), 8);
  EXPECT_EQ(popup->nextLevelText->text, "LEVEL 8");
  EXPECT_EQ(UserDataController::GetCurrentCoin(), coins + 1012);
  EXPECT_EQ(Reported("property MaxLevel=8"), 1);
  EXPECT_EQ(Reported("CoinEarned Value=1012"), 1) << "paid once";
}

TEST_F(WinPopupTest, AReplayedLevelPaysOnlyItsCoinsAndKeepsTheLevel) {
  Won(7, 9);
  menu->ShowWinPopup();
  // No bonus for a level already passed, so the offer is 2 x 12 and the payment 12.
  EXPECT_EQ(popup->doubleCoinText->text, "24");
  Steps(kPayFrames);
  EXPECT_EQ(UserDataController::GetCurrentLevel(), 9);
  EXPECT_EQ(popup->nextLevelText->text, "LEVEL 9");
  EXPECT_EQ(UserDataController::GetCurrentCoin(), coins + 12);
  EXPECT_FALSE(UserDataController::IsLastLevelWin());
}

// From the popup's own copy of the record, after the stored one is gone; the
// bonus comes again even for a replayed level.
TEST_F(WinPopupTest, DoublingAddsTheCoinsAtOnceThenFliesThemWithTheBonusAndSpendsTheButton) {
  for (const int current : {7, 9}) {
    SCOPED_TRACE(current);
    Won(7, current);
    menu->ShowWinPopup();
    // The first payment has to be through before the ad is pressed, so that doubling works without
    // the stored record.
    Steps(kPayFrames);
    const int64_t paid = UserDataController::GetCurrentCoin();
    // On a first win the payment just made also reported 1012, which would turn the count of 1
    // below into 2.
    analytics.calls.clear();
    popup->x2CoinButton->onClick.Invoke();
    // Stops at the first frame in which the purse changes, so the next check proves that the 12
    // and the 1012 arrive together, 1024 in all.
    ASSERT_GT(StepUntil([&] { return UserDataController::GetCurrentCoin() != paid; }), 0) << "the ad paid";
    EXPECT_EQ(UserDataController::GetCurrentCoin(), paid + 12 + 1012);
    EXPECT_EQ(Reported("CoinEarned Value=1012"), 1) << "the 12 come without a flight";
    EXPECT_FALSE(popup->x2CoinButton->IsInteractable());
    EXPECT_FLOAT_EQ(popup->x2CoinButton->GetComponent<engine::ui::Image>()->color.a, 0.5f);
    EXPECT_EQ(popup->x2CoinButton->transform().localScale().x, 1.0f) << "the pulse stopped";
  }
}

TEST_F(WinPopupTest, TheNextLevelButtonGrowsInAfterTwoAndAHalfSecondsAndStartsTheNewCurrentLevel) {
  Won(7, 7);
  menu->ShowWinPopup();
  const engine::Transform& next = popup->nextLevelButton->transform();
  // 150 frames are 2.5 seconds, the last moment at which the button is still at scale 0. The 32
  // that follow cover its half second of growth.
  Steps(150);
  EXPECT_EQ(next.localScale().x, 0.0f);
  Steps(32);
  EXPECT_EQ(next.localScale().x, 1.0f);
  popup->nextLevelButton->onClick.Invoke();
  Steps(1);
  EXPECT_EQ(SceneName(), "Level 8");
}

// Each burst is a copy of the template under the popup; it goes once played,
// and the ones still playing go when the popup closes.
TEST_F(WinPopupTest, FireworksBurstWhileItIsOpenAndOnlyTheFirstFiveMakeASound) {
  Won(7, 7);
  // Held as Ref so that the end of the test can tell which bursts are gone: a Ref to a destroyed
  // object turns false.
  std::vector<engine::Ref<engine::GameObject>> bursts;
  std::vector<bool> sounded;
  // Looks only at direct children of the popup, and leaves out inactive ones and those already
  // being destroyed.
  const auto live = [this] {
    std::vector<engine::GameObject*> found;
    for (int i = 0; i < popup->transform().childCount(); ++i) {
      engine::GameObject& go = popup->transform().GetChild(i)->gameObject();
      if (go.name == "Firework" && go.activeSelf() && !go.IsDestroying()) found.push_back(&go);
    }
    return found;
  };
  // Goes one frame at a time so that each burst is met in the frame it appears, when its sound is
  // either playing or not. A burst seen before is skipped, so the two lists stay in step.
  const auto watch = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Steps(1);
      for (engine::GameObject* go : live()) {
        if (std::any_of(bursts.begin(), bursts.end(), [go](const auto& seen) { return seen.get() == go; })) continue;
        bursts.emplace_back(*go);
        sounded.push_back(go->GetComponent<engine::AudioSource>()->isPlaying());
      }
    }
  };
  menu->ShowWinPopup();
  // 20 seconds: even at the slowest pace of one a second, that makes 20 bursts.
  watch(20 * 60);
  ASSERT_GE(bursts.size(), 20u) << "one every 0.2 to 1 s";
  EXPECT_EQ(std::vector<bool>(sounded.begin(), sounded.begin() + 5), std::vector<bool>(5, true));
  EXPECT_EQ(std::count(sounded.begin(), sounded.end(), true), 5);
  EXPECT_LT(live().size(), 6u) << "played bursts remove themselves";

  popup->homeButton->onClick.Invoke();
  watch(kPayFrames);
  ASSERT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(live().empty());
  EXPECT_TRUE(std::none_of(bursts.begin(), bursts.end(), [](const auto& b) { return static_cast<bool>(b); }))
      << "the bursts still playing went with the popup";
  const size_t closed = bursts.size();
  // Five seconds is several times the longest gap between bursts, so a timer left running would
  // show.
  watch(5 * 60);
  EXPECT_EQ(bursts.size(), closed) << "none once it is closed";
}

}  // namespace
}  // namespace popups_test
