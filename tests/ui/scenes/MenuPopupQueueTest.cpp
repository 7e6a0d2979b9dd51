// Which popups the menu opens when it starts, and in which order they stack.
// Popups of later work are plain stand-ins; the win popup is the real one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/Config.h"
#include "player/UserDataController.h"
#include "rewards/SkinData.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/popups/PopupFixture.h"
#include "ui/popups/WinPopup.h"
#include "ui/scenes/MenuScene.h"

namespace popups_test {
namespace {

using Names = std::vector<std::string>;

class MenuPopupQueueTest : public PopupFixture {
 protected:
  MenuPopupQueueTest() : menu(Manager<MenuPopupController>()) {
    MenuScene::firstTime = false;
    menu.winPopup = &Stacked<WinPopup>("Win");
    menu.spinPopup = &Stacked<SpinPopup>("Spin");
    menu.skinExpiredPopup = &Stacked<SkinExpiredPopup>("Expired");
    menu.congratsPopup = &Stacked<CongratsPopup>("Congrats");
    menu.ratingPopup = &Stacked<RatingPopup>("Rating");
    menu.dailyGiftPopup = &Stacked<DailyGiftPopup>("Daily");
    menu.giftPopup = &Stacked<GiftPopup>("Gift");
    bottomRight = &Element("BottomRight", canvas, {0, 0}, {10, 10}).gameObject().AddComponent<CanvasGroup>();
    // Two level skins, and a coin skin whose number is a won level's: only the first counts.
    catalogue.skins = {{"21", UnlockSkinType::Level, 12, LocationType::Rescue},
                       {"23", UnlockSkinType::Coin, 4, LocationType::Purchase},
                       {"22", UnlockSkinType::Level, 30, LocationType::Rescue}};
  }
  ~MenuPopupQueueTest() override {
    MenuScene::firstTime = false;
    Config::Reset();
  }

  template <class P = BasePopup>
  P& Stacked(const std::string& name) {
    P& popup = Popup<P>(name, PopupDisplayType::None);
    all.emplace_back(name, &popup);
    return popup;
  }
  // The menu scene starts at the next frame.
  MenuScene& OpenMenu() {
    MenuScene& scene = this->scene().CreateGameObject("Menu").AddComponent<MenuScene>();
    scene.bottomRight = bottomRight;
    scene.skinData = &catalogue;
    Frame();
    return scene;
  }
  // The open popups from the bottom of the stack to its top.
  Names Stack() const {
    Names names(static_cast<size_t>(menu.StackCount()));
    for (const auto& [name, popup] : all)
      if (Active(*popup)) names.at(static_cast<size_t>(popup->GetSortingOrder() / 10 - 1)) = name;
    return names;
  }
  static void Reach(int level) {
    while (UserDataController::GetCurrentLevel() < level)
      UserDataController::UpdateLevel(UserDataController::GetCurrentLevel());
  }

  MenuPopupController& menu;
  SkinData catalogue;
  CanvasGroup* bottomRight = nullptr;
  std::vector<std::pair<std::string, BasePopup*>> all;
};

// The player meets them top first: the win popup comes last.
TEST_F(MenuPopupQueueTest, AfterAWinTheWinPopupLiesUnderWhatTheProgressCallsFor) {
  // A row whose `current` is above `won` is a replay. The gift comes for level 4 in both cases, so
  // it depends on the level won, whereas the player being at level 12 brings no congratulations
  // unless that level was the one won.
  const struct {
    const char* name;
    int current;  // the level played, before the win is counted
    int won;
    bool freeSpin;
    bool trialSkin;
    Names stack;
  } cases[] = {
      {"won level 4 with the defaults", 4, 4, true, false, {"Win", "Gift"}},
      {"won the unlock level of a skin", 12, 12, false, false, {"Win", "Congrats"}},
      {"won level 9 with a free spin waiting", 9, 9, true, false, {"Win", "Spin", "Rating"}},
      {"won level 7", 7, 7, false, false, {"Win", "Daily"}},
      {"replayed level 4 wearing a trial skin", 12, 4, false, true, {"Win", "Expired", "Gift"}},
      {"replayed level 3", 12, 3, false, false, {"Win"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the player back at the start, so the rows need not be in ascending order of level.
    UserDataController::Reset();
    Reach(c.current);
    // Uses up the free spin that a new player has waiting, so that the spin popup cannot join the
    // queue.
    if (!c.freeSpin) UserDataController::Spin(true);
    if (c.trialSkin) UserDataController::DemoSkin("7");
    UserDataController::SetLevelWin(c.won, 0);
    MenuScene& scene = OpenMenu();
    // Compared before further frames run, so this is the queue exactly as the menu's start left
    // it.
    EXPECT_EQ(Stack(), c.stack);
    Frames(kAnimationFrames);
    EXPECT_FLOAT_EQ(bottomRight->alpha, 0.0f) << "the bottom-right buttons fade out under the win";

    while (BasePopup* top = menu.TopPopup()) top->Close();
    // The old menu must be gone before the next row starts its own, and the frames that follow let
    // the destruction take effect.
    engine::Destroy(scene.gameObject());
    Frames(kAnimationFrames);
    // The canvas group is shared by all rows and has just been faded out, so it is restored for
    // the next one.
    bottomRight->alpha = 1.0f;
  }
}

TEST_F(MenuPopupQueueTest, WithoutAWinTheSpinAndTheDailyGiftOfferThemselvesOncePerRun) {
  Reach(8);
  // Both offers must be waiting beforehand; otherwise a missing popup would say nothing about the
  // queue.
  ASSERT_TRUE(UserDataController::IsSpinAvailable());
  ASSERT_TRUE(UserDataController::IsDailyRewardAvailable());
  MenuScene* scene = &OpenMenu();
  EXPECT_EQ(Stack(), (Names{"Spin", "Daily"}));
  EXPECT_FLOAT_EQ(bottomRight->alpha, 1.0f);

  // Back to the menu later in the same run, the reward still waiting.
  while (BasePopup* top = menu.TopPopup()) top->Close();
  engine::Destroy(scene->gameObject());
  Frame();
  // The gift has not been taken, so its absence below comes from having been offered already in
  // this run. The spin is offered again on the return.
  ASSERT_TRUE(UserDataController::IsDailyRewardAvailable());
  scene = &OpenMenu();
  EXPECT_EQ(Stack(), Names{"Spin"});
}

TEST_F(MenuPopupQueueTest, EarlyLevelsOpenNothingWithoutAWin) {
  // Levels 4 and 5 lie on either side of the point where the spin starts to offer itself, although
  // a free spin is waiting in each row.
  const struct {
    int level;
    Names stack;
  } cases[] = {{4, {}}, {5, {"Spin"}}, {7, {"Spin"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    UserDataController::Reset();
    Reach(c.level);
    MenuScene& scene = OpenMenu();
    EXPECT_EQ(Stack(), c.stack);
    while (BasePopup* top = menu.TopPopup()) top->Close();
    engine::Destroy(scene.gameObject());
    Frame();
  }
}

}  // namespace
}  // namespace popups_test
