// The skin popup on the real menu scene: its tabs, what highlighting a skin
// does, the coin tab's price and random pick, the rescue tab's ways, and the
// rewarded-ad trial.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "player/UserDataController.h"
#include "level/LoadSceneController.h"
#include "rewards/RewardsRegistration.h"
#include "rewards/SkinData.h"
#include "rewards/SkinPopup.h"
#include "ui/popups/CongratsPopup.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/scenes/SceneFileFixture.h"

namespace scenes_test {
namespace {

using Names = std::vector<std::string>;

// Drives the menu scene as a player would, through button callbacks, toggles and key events, with
// Frames letting sixtieths of a second pass. Two things carry results between steps: the static
// player record, which survives a scene load, and the list of loaded levels, which grows until a
// test clears it.
class SkinPopupTest : public SceneFileFixture {
 protected:
  static constexpr int kOpenFrames = 32;  // the popup's half-second zoom, and a frame to settle
  // 150 frames of shuffling and 16 to finish make 166.
  static constexpr int kPickFrames = 10 * 15 + 16;  // the shuffle's ten steps, the last wait, and a frame

  SkinPopupTest() {
    FreshPlayer();
    // Every level a catalogue skin may wait for counts as shipped; loading one is recorded.
    for (int level = 1; level <= SkinData::kLastLevel; ++level) {
      const std::string name = LoadSceneController::LevelSceneName(level);
      // The name is captured by value because the loop's variable is gone by the time a scene
      // loads. Returning true reports a successful load without building a level.
      engine.scenes().RegisterScene(name, [this, name](engine::Scene&, std::string&) {
        loaded.push_back(name);
        return true;
      });
    }
    InstallServices(true);
  }
  // A new record; the owned-skin rule back on, which a reset clears.
  static void FreshPlayer() {
    // The registration has to follow the reset; the other way round the rule would be cleared
    // again and the premium skins would not be owned.
    UserDataController::Reset();
    RegisterRewardsContent();
  }
  // The menu with a rewarded ad loaded.
  void OpenMenu() {
    ASSERT_TRUE(Load("Menu"));
    const engine::LocalAdNetwork::Timings& t = engine::PlatformServices::Of(engine)->localAds().timings();
    // Seconds become frames at 60 a second, rounded to the nearest: a sum of 1.5 seconds gives 90
    // frames, and two more let the loaded ad be noticed.
    Frames(static_cast<int>((t.initialize + t.fill) * 60.0 + 0.5) + 2);
  }
  // Looked up on each call, so after another OpenMenu the tests reach the scene that is open now.
  // A reference kept from before that load should not be used.
  MenuPopupController& Popups() { return *MenuPopupController::Instance(); }
  SkinPopup& Popup() { return *Popups().skinPopup; }
  SkinData& Catalogue() { return *MenuScene::Instance()->skinData; }
  void OpenSkins() {
    Get<engine::ui::Button>("Skins")->onClick.Invoke();
    Frames(kOpenFrames);
  }
  // Switches tabs through the toggle, as a tap does, and steps one frame so the board has reacted
  // before the test looks at it.
  template <class Board>
  Board& OpenTab(engine::Ref<engine::ui::Toggle>& toggle, engine::Ref<Board>& board) {
    toggle->SetIsOn(true);
    Frames(1);
    return *board;
  }
  PurchaseSkinTab& CoinTab() { return OpenTab(Popup().purchaseToggle, Popup().purchaseTab); }
  RescueSkinTab& RescueTab() { return OpenTab(Popup().rescueToggle, Popup().rescueTab); }

  static Names NamesOf(const SkinBoard& board) {
    Names out;
    for (const auto& item : board.skinItems) out.push_back(item->skinName);
    return out;
  }
  Names CatalogueNames(LocationType tab) {
    Names out;
    for (const SkinInfo& s : Catalogue().SkinsIn(tab)) out.push_back(s.skinName);
    return out;
  }
  // A missing item is recorded as a failure, but the test runs on, so the first item stands in to
  // keep the reference valid. The board must therefore have at least one item.
  static SkinItem& ItemOf(const SkinBoard& board, const std::string& skin) {
    for (const auto& item : board.skinItems)
      if (item->skinName == skin) return *item;
    ADD_FAILURE() << "no item " << skin;
    return *board.skinItems.front();
  }
  // Turning an item's toggle on is what highlighting means here. For an owned skin this also
  // changes the player's choice, so a test that cares about the choice should highlight with that
  // in mind.
  SkinItem& Highlight(const SkinBoard& board, const std::string& skin) {
    SkinItem& item = ItemOf(board, skin);
    item.toggle->SetIsOn(true);
    Frames(1);
    return item;
  }
  // Asks about the whole hierarchy, so a button that is active itself but sits in a hidden tab or
  // a closed popup does not count as shown.
  static bool Shown(const engine::Ref<engine::ui::Button>& button) { return button->gameObject().activeInHierarchy(); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go->activeInHierarchy(); }
  static std::string Wears(const engine::SkeletonGraphic* view) {
    // A missing view, skeleton or skin yields a readable word, so a comparison fails with a
    // message instead of a crash.
    return view && view->skeleton() && view->skeleton()->skin() ? view->skeleton()->skin()->name : "<none>";
  }
  std::string MenuBallWears() { return Wears(Get<engine::SkeletonGraphic>("Red")); }
  std::string PreviewWears() { return Wears(Popup().red->skeleton.get()); }
  // Presses, then steps while the ad plays until `done` holds (at most a minute).
  template <class Done>
  void WatchAd(const engine::Ref<engine::ui::Button>& button, Done done) {
    // The limit is 3600 frames, 60 seconds. Running out is not reported here, so the caller has to
    // check the result itself.
    button->onClick.Invoke();
    for (int i = 0; i < 3600 && !done(); ++i) Frames(1);
  }
  // Needs the popup to be open and its red ball to wear the skin: for "17" that is "17_1". An
  // unset popup counts as not showing.
  bool UnlockedPopupShows(const std::string& skin) {
    CongratsPopup* congrats = Popups().congratsPopup.get();
    return congrats && congrats->gameObject().activeSelf() && Wears(congrats->red.get()) == skin + "_1";
  }
  // Owned, whatever else happens, except the named ones.
  void OwnAllCoinSkinsBut(const Names& left) {
    // Unlocks rather than buys, so the number of bought skins stays at zero and the next price is
    // still CoinPrice(0).
    for (const std::string& skin : CatalogueNames(LocationType::Purchase))
      if (std::find(left.begin(), left.end(), skin) == left.end()) UserDataController::UnlockSkin(skin);
  }
};

TEST_F(SkinPopupTest, TheSkinsButtonOpensThePremiumTabOnTheChosenSkin) {
  OpenMenu();
  UserDataController::UpdateSelectedSkin("12");
  OpenSkins();
  ASSERT_TRUE(Popup().gameObject().activeSelf());
  EXPECT_TRUE(Popup().premiumToggle->isOn());
  EXPECT_TRUE(Popup().premiumTab->gameObject().activeSelf());
  EXPECT_FALSE(Popup().rescueTab->gameObject().activeSelf());
  EXPECT_FALSE(Popup().purchaseTab->gameObject().activeSelf());
  const SkinBoard& premium = *Popup().premiumTab;
  // Compares order as well as content: the items stand as the catalogue lists them.
  EXPECT_EQ(NamesOf(premium), CatalogueNames(LocationType::Premium));
  EXPECT_TRUE(ItemOf(premium, "12").toggle->isOn());
  EXPECT_EQ(PreviewWears(), "12_1");
  EXPECT_EQ(Wears(Popup().blue->skeleton.get()), "12_2");
  // The showcase animation is on track 1, and its name ends in the skin's own name.
  EXPECT_EQ(Popup().red->skeleton->state()->GetCurrent(1).animationName(), "ingame_premium_12");
  for (const auto& item : premium.skinItems) {
    EXPECT_EQ(item->red->material, engine::Material::Normal) << item->skinName;
    EXPECT_TRUE(item->unlockMark->activeSelf()) << item->skinName;
  }
  // The highlighted skin is owned and chosen, so the selected mark takes the place of the trial
  // button.
  EXPECT_TRUE(Shown(premium.selectedObj));
  EXPECT_FALSE(Shown(premium.tryNowButton));
}

// The premium tab does not list a bought coin skin: its first skin lights up
// and, owned, becomes the choice.
TEST_F(SkinPopupTest, AChosenSkinOutsideThePremiumTabGivesWayToItsFirstSkin) {
  OpenMenu();
  // Bought first, so that "1" is an owned skin and a valid choice, only one shown in another tab.
  UserDataController::BoughtSkin("1");
  UserDataController::UpdateSelectedSkin("1");
  OpenSkins();
  const std::string first = CatalogueNames(LocationType::Premium).front();
  EXPECT_TRUE(ItemOf(*Popup().premiumTab, first).toggle->isOn());
  EXPECT_EQ(UserDataController::GetSelectedSkin(), first);
}

TEST_F(SkinPopupTest, HighlightingAnOwnedSkinChoosesItAndClosingDressesTheMenuBalls) {
  const auto press = [this] { Popup().closeButton->onClick.Invoke(); };
  const auto backKey = [this] {
    // Key down and key up go in separate frames, so the scene sees a full press.
    for (bool down : {true, false}) {
      engine::Input(engine).Push(engine::InputEvent::KeyChange(engine::Key::Escape, down));
      Frames(1);
    }
  };
  const auto enter = [this] {  // the focus starts on the close button
    for (bool down : {true, false}) {
      engine::Input(engine).Push(engine::InputEvent::KeyChange(engine::Key::Enter, down));
      Frames(1);
    }
  };
  const struct {
    const char* way;
    std::function<void()> close;
  } cases[] = {{"close button", press}, {"back key", backKey}, {"enter", enter}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    // Each way of closing starts from a new record. Without it the second round would open with
    // "30" already chosen, and the check for "0_1" on the menu balls would fail.
    FreshPlayer();
    OpenMenu();
    OpenSkins();
    Highlight(*Popup().premiumTab, "30");
    EXPECT_EQ(UserDataController::GetSelectedSkin(), "30");
    EXPECT_EQ(MenuBallWears(), "0_1") << "the menu balls change when the popup closes";
    c.close();
    // Closing is given as many frames as opening before the popup is expected to be gone.
    Frames(kOpenFrames);
    EXPECT_FALSE(Popup().gameObject().activeSelf());
    EXPECT_EQ(MenuBallWears(), "30_1");
  }
}

TEST_F(SkinPopupTest, HighlightingALockedSkinPreviewsItAndNeverChangesTheChoice) {
  OpenMenu();
  UserDataController::UpdateSelectedSkin("10");
  OpenSkins();
  const PurchaseSkinTab& coins = CoinTab();
  // The fourth skin, since the tab lights up its first one by itself. Highlighting this one is a
  // real change.
  const std::string locked = CatalogueNames(LocationType::Purchase)[3];
  SkinItem& item = Highlight(coins, locked);
  EXPECT_EQ(PreviewWears(), locked + "_1");
  EXPECT_EQ(UserDataController::GetSelectedSkin(), "10");
  EXPECT_EQ(item.red->material, engine::Material::Grayscale);
  EXPECT_FALSE(item.unlockMark->activeSelf());
  EXPECT_TRUE(item.lockMark->activeSelf());
  EXPECT_TRUE(Shown(coins.tryNowButton));
  EXPECT_FALSE(Shown(coins.selectedObj));
  Popup().closeButton->onClick.Invoke();
  Frames(kOpenFrames);
  // The menu balls follow the choice, not the last preview, so the locked skin does not reach
  // them.
  EXPECT_EQ(MenuBallWears(), "10_1");
}

// 1000 and 500 a skin more, two bought: 2000, charged in full to a player who
// has exactly that; the next costs 2500.
TEST_F(SkinPopupTest, TheUnlockButtonBuysARandomLockedCoinSkinAtThePriceShown) {
  OpenMenu();
  // The prices are set on the loaded catalogue, after the menu opens and before the popup shows
  // one, so the result does not depend on the shipped numbers.
  Catalogue().baseCoinValue = 1000;
  Catalogue().increaseValue = 500;
  UserDataController::BoughtSkin("13");
  UserDataController::BoughtSkin("25");
  UserDataController::UpdateCoin(2000);
  OpenSkins();
  PurchaseSkinTab& coins = CoinTab();
  EXPECT_EQ(coins.coinValue->text, "2000");
  ASSERT_TRUE(Shown(coins.unlockButton)) << "the tab starts on its first skin, locked";
  const Names before = UserDataController::GetTotalUnlockSKins();

  coins.unlockButton->onClick.Invoke();
  // 60 of the 166 frames, well inside the shuffle. The rest are stepped below, after checking that
  // neither coins nor skins have changed.
  Frames(60);
  EXPECT_EQ(UserDataController::GetTotalUnlockSKins(), before) << "nothing is bought while the highlight shuffles";
  EXPECT_EQ(UserDataController::GetCurrentCoin(), 2000);
  Frames(kPickFrames - 60);

  Names owned = UserDataController::GetTotalUnlockSKins();
  ASSERT_EQ(owned.size(), before.size() + 1);
  // The pick is random, so the test learns the name from the record, where a new skin is added at
  // the end.
  const std::string bought = owned.back();
  const Names coinSkins = CatalogueNames(LocationType::Purchase);
  EXPECT_NE(std::find(coinSkins.begin(), coinSkins.end(), bought), coinSkins.end());
  EXPECT_EQ(UserDataController::GetCurrentCoin(), 0);
  EXPECT_EQ(UserDataController::GetBoughSkinNumber(), 3);
  EXPECT_EQ(UserDataController::GetSelectedSkin(), bought);
  EXPECT_TRUE(ItemOf(coins, bought).toggle->isOn());
  EXPECT_TRUE(ItemOf(coins, bought).unlockMark->activeSelf());
  EXPECT_EQ(coins.coinValue->text, "2500");
  // The highlight ended on the bought skin, and an owned skin has nothing to unlock.
  EXPECT_FALSE(Shown(coins.unlockButton));
  EXPECT_TRUE(UnlockedPopupShows(bought));
}

// A second press while the highlight shuffles must not buy a second time.
TEST_F(SkinPopupTest, PressingUnlockAgainDuringTheShuffleBuysOnce) {
  OpenMenu();
  // Three times the first price leaves exactly twice that price after one purchase, so a second
  // charge would show in the balance.
  UserDataController::UpdateCoin(Catalogue().CoinPrice(0) * 3);
  OpenSkins();
  PurchaseSkinTab& coins = CoinTab();
  coins.unlockButton->onClick.Invoke();
  Frames(30);
  // Without the button still on screen, the second press would prove nothing about the shuffle.
  ASSERT_TRUE(Shown(coins.unlockButton));
  coins.unlockButton->onClick.Invoke();
  // Twice the full shuffle, enough for a second one to run to its end if the press had started it.
  Frames(kPickFrames * 2);
  EXPECT_EQ(UserDataController::GetBoughSkinNumber(), 1);
  EXPECT_EQ(UserDataController::GetCurrentCoin(), Catalogue().CoinPrice(0) * 2);
}

TEST_F(SkinPopupTest, TooFewCoinsOpenTheNotEnoughCoinsPopupAndBuyNothing) {
  OpenMenu();
  // One coin short, the closest miss. Having exactly the price is enough in the purchase test
  // above.
  UserDataController::UpdateCoin(Catalogue().CoinPrice(0) - 1);
  OpenSkins();
  PurchaseSkinTab& coins = CoinTab();
  const Names before = UserDataController::GetTotalUnlockSKins();
  coins.unlockButton->onClick.Invoke();
  // Waits as long as a purchase would take, so one that happened late would still be caught.
  Frames(kPickFrames);
  EXPECT_TRUE(Popups().notEnoughCoinPopup->gameObject().activeSelf());
  EXPECT_EQ(UserDataController::GetTotalUnlockSKins(), before);
  EXPECT_EQ(UserDataController::GetCurrentCoin(), Catalogue().CoinPrice(0) - 1);
}

// The last coin skin is bought at once, without a shuffle; then the tab has
// nothing left to sell, whatever is highlighted, and at the next opening too.
TEST_F(SkinPopupTest, TheLastLockedCoinSkinIsBoughtWithoutAShuffleAndTheUnlockButtonStaysHidden) {
  OpenMenu();
  const std::string last = CatalogueNames(LocationType::Purchase).back();
  // Every other coin skin is owned, so only one is left to pick and the tab opens on a skin that
  // needs no unlocking.
  OwnAllCoinSkinsBut({last});
  UserDataController::UpdateCoin(Catalogue().CoinPrice(0));
  OpenSkins();
  PurchaseSkinTab& coins = CoinTab();
  EXPECT_FALSE(Shown(coins.unlockButton)) << "its first skin is owned";
  Highlight(coins, last);
  ASSERT_TRUE(Shown(coins.unlockButton));
  coins.unlockButton->onClick.Invoke();
  // A single frame, against 166 for a shuffled purchase, shows that the skin was bought directly.
  Frames(1);
  EXPECT_TRUE(UserDataController::IsSkinUnlock(last)) << "no shuffle before the purchase";
  Frames(20);
  EXPECT_TRUE(coins.isUnlockAll());
  for (const std::string& skin : CatalogueNames(LocationType::Purchase)) {
    Highlight(coins, skin);
    EXPECT_FALSE(Shown(coins.unlockButton)) << skin;
  }
  // Leaving the tab and coming back makes it set up its buttons again, which must not bring the
  // unlock button back.
  RescueTab();
  CoinTab();
  EXPECT_FALSE(Shown(coins.unlockButton));
}

// "17" waits for level 30.
TEST_F(SkinPopupTest, ALevelSkinWaitsForItsLevelThenIsHadForAnAd) {
  // 29, 30 and 31 surround the required level: reaching it is enough, passing it is not needed.
  const struct {
    int level;
    bool reached;
  } cases[] = {{29, false}, {30, true}, {31, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    FreshPlayer();
    ReachLevel(c.level);
    OpenMenu();
    // The table above is built around 30. If the catalogue's value changes, this fails first and
    // says why.
    ASSERT_EQ(Catalogue().Find("17")->unlockValue, 30);
    OpenSkins();
    RescueSkinTab& rescue = RescueTab();
    Highlight(rescue, "17");
    // Before the level the skin offers the way to it and a trial. From the level on, both give way
    // to the button that grants it for an ad.
    EXPECT_EQ(Shown(rescue.unlockByLevelButton), !c.reached);
    EXPECT_EQ(Shown(rescue.tryNowButton), !c.reached);
    EXPECT_EQ(Shown(rescue.getItButton), c.reached);
    if (!c.reached) {
      EXPECT_EQ(rescue.levelTxt->text, "UNLOCK AT LV.30");
      rescue.unlockByLevelButton->onClick.Invoke();  // off to play toward it
      Frames(8);
      // The button starts the player's current level, not level 30 itself.
      EXPECT_EQ(loaded, Names{"Level 29"});
      // Emptied so that a later load is not mixed up with this one.
      loaded.clear();
    }
    EXPECT_FALSE(UserDataController::IsSkinUnlock("17")) << "never without the ad";
  }
  // Continues in the menu left open by the last case, level 31, where "17" is still highlighted
  // and no ad has been used yet.
  WatchAd(Popup().rescueTab->getItButton, [] { return UserDataController::IsSkinUnlock("17"); });
  RescueSkinTab& rescue = *Popup().rescueTab;
  EXPECT_EQ(UserDataController::GetSelectedSkin(), "17");
  EXPECT_FALSE(Shown(rescue.getItButton));
  EXPECT_TRUE(Shown(rescue.selectedObj));
  EXPECT_TRUE(ItemOf(rescue, "17").unlockMark->activeSelf());
  Frames(kOpenFrames);
  EXPECT_TRUE(UnlockedPopupShows("17"));
}

TEST_F(SkinPopupTest, AWonSpinOrDailyGiftSkinIsHadForAnAdTheOthersPointToTheirWay) {
  const struct {
    const char* skin;
    bool won;
    const char* way;  // the button that shows
  } cases[] = {{"13", false, "spin"}, {"13", true, "get it"}, {"29", false, "daily gift"}, {"29", true, "get it"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.skin) + (c.won ? " won" : ""));
    FreshPlayer();
    // Marks the skin as won without making it owned, which is the state that brings up the ad
    // button. It has to follow the new record, which would wipe it.
    if (c.won) UserDataController::SetUnlockProgress(c.skin);  // won and skipped in the congratulations
    OpenMenu();
    OpenSkins();
    RescueSkinTab& rescue = RescueTab();
    Highlight(rescue, c.skin);
    const std::string way = c.way;
    EXPECT_EQ(Shown(rescue.getItButton), way == "get it");
    EXPECT_EQ(Shown(rescue.spinOnlyButton), way == "spin");
    EXPECT_EQ(Shown(rescue.dailyGiftOnlyButton), way == "daily gift");
    EXPECT_FALSE(Shown(rescue.unlockByLevelButton));
    EXPECT_TRUE(Shown(rescue.tryNowButton)) << "the trial stays on offer";
  }
}

TEST_F(SkinPopupTest, TryNowAfterAWatchedAdStartsTheCurrentLevelInTheTrialSkin) {
  ReachLevel(7);
  UserDataController::UpdateSelectedSkin("12");
  OpenMenu();
  OpenSkins();
  const RescueSkinTab& rescue = RescueTab();
  Highlight(rescue, "34");
  // The loaded level is the sign that the ad has finished and the trial has begun.
  WatchAd(rescue.tryNowButton, [this] { return !loaded.empty(); });
  EXPECT_EQ(loaded, Names{"Level 7"});
  EXPECT_TRUE(UserDataController::IsDemoSkin());
  // While a trial runs, the selected skin reads as the trial one. The player's own "12" is kept
  // beneath it and comes back when the trial is cleared.
  EXPECT_EQ(UserDataController::GetSelectedSkin(), "34");
  EXPECT_FALSE(UserDataController::IsSkinUnlock("34"));
  UserDataController::ClearDemoSkin();
  EXPECT_EQ(UserDataController::GetSelectedSkin(), "12") << "the trial leaves the choice alone";
}

TEST_F(SkinPopupTest, WithoutAnAdTheTrialDoesNotStart) {
  // Replaces the reachable services from the constructor, and does so before the menu opens, so no
  // ad can be loaded there.
  InstallServices(false);
  OpenMenu();
  OpenSkins();
  const RescueSkinTab& rescue = RescueTab();
  Highlight(rescue, "34");
  rescue.tryNowButton->onClick.Invoke();
  // Two seconds, so a trial that started late would be seen too.
  Frames(120);
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(UserDataController::IsDemoSkin());
}

// The coin tab holds more cells than its frame: they scroll, as many to a row
// as the window's width leaves room for.
TEST_F(SkinPopupTest, TheGridScrollsAndFitsItsRowsToTheWindowsWidth) {
  const struct {
    int width;
    size_t columns;
  } cases[] = {{1280, 4}, {1680, 5}, {960, 4}};  // 4:3 keeps the whole 1280-unit layout, scaled down
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    FreshPlayer();
    OpenMenu();
    // The size changes before the popup opens, so the grid is first laid out at the width under
    // test.
    engine::Input(engine).Push(engine::InputEvent::ScreenSize(c.width, 720));
    Frames(1);
    OpenSkins();
    const PurchaseSkinTab& coins = CoinTab();
    Frames(1);  // the layout pass
    const auto* view = coins.container->parent()->gameObject().GetComponent<engine::ui::ScrollView>();
    ASSERT_NE(view, nullptr);
    // A positive offset means the content is taller than the frame, so there is something to
    // scroll.
    EXPECT_GT(view->maxScrollOffset().y, 0.0f);
    size_t inFirstRow = 0;
    // Cells within one unit of the first cell's height count as its row, which leaves room for
    // rounding. At 1680 wide, five of them should match.
    const float firstY = coins.skinItems.front()->transform().position().y;
    for (const auto& item : coins.skinItems)
      if (std::abs(item->transform().position().y - firstY) < 1.0f) ++inFirstRow;
    EXPECT_EQ(inFirstRow, c.columns);
  }
}

// The catalogue's level skins reach the menu: a win of level 5 offers "3".
TEST_F(SkinPopupTest, WinningALevelSkinsLevelOffersItInTheCongratulations) {
  const SkinInfo* levelSkin = nullptr;
  ReachLevel(5);
  // The win is recorded before the menu loads, because the menu decides on opening what to
  // congratulate for.
  UserDataController::SetLevelWin(5, 0);
  OpenMenu();
  // The skin is looked up in the catalogue instead of being written out, so this test checks the
  // link between level and offer, whichever skin waits for level 5.
  levelSkin = Catalogue().FindLevelSkin(5);
  ASSERT_NE(levelSkin, nullptr);
  EXPECT_EQ(Popups().congratsPopup->skin(), levelSkin->skinName);
  EXPECT_TRUE(Popups().congratsPopup->gameObject().activeSelf());
}

}  // namespace
}  // namespace scenes_test
