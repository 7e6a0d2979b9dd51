// The level select of the real menu: the page it opens on, the look of each
// cell, paging, and replaying a reached level, over a game whose levels only
// record that they were loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameRegistration.h"
#include "level/LoadSceneController.h"
#include "platform/app/Engine.h"
#include "platform/app/PlatformComponents.h"
#include "platform/object/Scene.h"
#include "platform/storage/ScratchDir.h"
#include "platform/ui/Image.h"
#include "player/Config.h"
#include "player/UserDataController.h"
#include "rewards/MissionPopup.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/scenes/MenuScene.h"

namespace {

namespace fs = std::filesystem;

class MissionPopupTest : public ::testing::Test {
 protected:
  // The components are registered once for the whole suite, before the first test loads the menu
  // scene.
  static void SetUpTestSuite() {
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
  }
  MissionPopupTest() { UserDataController::Reset(); }
  ~MissionPopupTest() override {
    UserDataController::Reset();
    Config::Reset();
    // OpenMenu sets this static flag, which would otherwise carry over into later tests.
    MenuScene::firstTime = false;
  }

  // The menu of a game that ships `levels` levels, with the player at `current`.
  void OpenMenu(int current, int levels = MissionItem::kLevelCount) {
    MenuScene::firstTime = true;  // no daily gift over it
    // Climbs by winning one level after another, so a fresh record at level 1 wins levels 1 to 4
    // to stand at 5. It cannot go back down.
    while (UserDataController::GetCurrentLevel() < current)
      UserDataController::UpdateLevel(UserDataController::GetCurrentLevel());
    game = MakeGame();
    // Each level scene is a function that only notes its number, so a test sees which levels were
    // started. Fewer levels than kLevelCount stand for a game that ships only some of them.
    for (int n = 1; n <= levels; ++n)
      game->scenes().RegisterScene(LoadSceneController::LevelSceneName(n), [this, n](engine::Scene&, std::string&) {
        loaded.push_back(n);
        return true;
      });
    ASSERT_TRUE(game->scenes().LoadSceneNow("Menu")) << game->scenes().lastError();
    game->Step();
    popup = MenuPopupController::Instance()->missionPopup.get();
    ASSERT_NE(popup, nullptr);
  }
  void ShowLevels() {
    MenuPopupController::Instance()->ShowMissionPopup();
    game->StepFrames(40);
  }

  // The page's cells: C current, P passed, L locked, S coming soon, - hidden.
  std::string Looks() const {
    // A question mark stands for a cell whose look and toggle disagree, such as a passed level
    // that cannot be pressed. No expected string contains one, so it fails the comparison.
    std::string looks;
    for (const auto& item : popup->itemList) {
      if (!item->gameObject().activeSelf()) {
        looks += '-';
        continue;
      }
      const bool open = item->toggle->IsInteractable();
      // The order matters: the coming soon and passed marks are looked at before the toggle, which
      // only then tells the current level from a locked one.
      if (item->comingSoonObj->activeSelf()) looks += open ? '?' : 'S';
      else if (item->passedObj->activeSelf()) looks += open ? 'P' : '?';
      else if (item->toggle->isOn()) looks += open ? 'C' : '?';
      else looks += open ? '?' : 'L';
    }
    return looks;
  }
  static bool Enabled(const engine::Ref<engine::ui::Button>& button) {
    // A disabled button is drawn with the grayscale material, so its look and its state are
    // checked together on every call.
    const bool grey = button->gameObject().GetComponent<engine::ui::Image>()->material == engine::Material::Grayscale;
    EXPECT_NE(button->IsInteractable(), grey) << "pressable exactly when not grey";
    return button->IsInteractable();
  }
  int FirstLevel() const { return popup->itemList.front()->level(); }

  // Declared before the engine, so the asset directory is still there while the engine is
  // destroyed.
  ScratchDir scratch;
  std::unique_ptr<engine::Engine> game;
  MissionPopup* popup = nullptr;
  std::vector<int> loaded;

 private:
  // The game's assets with no level scene of its own.
  std::unique_ptr<engine::Engine> MakeGame() {
    engine::EngineOptions options;
    const fs::path real = options.assetRoot;
    fs::create_directories(scratch.path() / "scenes");
    // Links every asset but the scenes, whose directory here holds the menu alone. The exists
    // checks are needed because a test may open the menu several times, and making a link that is
    // already there throws.
    for (const auto& entry : fs::directory_iterator(real))
      if (entry.path().filename() != "scenes" && !fs::exists(scratch.path() / entry.path().filename()))
        fs::create_directory_symlink(entry.path(), scratch.path() / entry.path().filename());
    if (!fs::exists(scratch.path() / "scenes" / "Menu.json"))
      fs::create_symlink(real / "scenes" / "Menu.json", scratch.path() / "scenes" / "Menu.json");
    options.assetRoot = scratch.path().string();
    return std::make_unique<engine::Engine>(options);
  }
};

TEST_F(MissionPopupTest, ItOpensOnThePageOfTheCurrentLevel) {
  // A page holds 12 cells, so level 40 is on page (40 - 1) / 12 = 3, counted from 0, which starts
  // at 3 * 12 + 1 = 37. The last page starts at 73 and has levels 73 to 75, one cell that
  // announces more, and eight hidden cells.
  const struct {
    int current;
    int firstLevel;
    const char* looks;
    bool previous, next;
  } cases[] = {
      {1, 1, "CLLLLLLLLLLL", false, true},
      {12, 1, "PPPPPPPPPPPC", false, true},
      {13, 13, "CLLLLLLLLLLL", true, true},
      {40, 37, "PPPCLLLLLLLL", true, true},
      {75, 73, "PPCS--------", true, false},
      {76, 73, "PPPS--------", true, false},  // past the last level: its cell still only announces more
      {80, 73, "PPPS--------", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    // Lets each case climb from a new record instead of going on from the level of the case
    // before.
    UserDataController::Reset();
    OpenMenu(c.current);
    ShowLevels();
    EXPECT_EQ(FirstLevel(), c.firstLevel);
    EXPECT_EQ(Looks(), c.looks);
    EXPECT_EQ(Enabled(popup->preButton), c.previous);
    EXPECT_EQ(Enabled(popup->nextButton), c.next);
    // The current level's toggle is switched on while the page is filled, and that must not count
    // as a tap.
    EXPECT_TRUE(loaded.empty()) << "setting the cells up starts nothing";
  }
}

TEST_F(MissionPopupTest, PagingStopsAtTheFirstAndTheLastPage) {
  OpenMenu(62);
  ShowLevels();
  // Level 62 gives (62 - 1) / 12 = 5, the page before the last, so one press of next reaches the
  // end.
  ASSERT_EQ(popup->currentPage(), 5);
  popup->nextButton->onClick.Invoke();
  EXPECT_EQ(FirstLevel(), 73);
  EXPECT_FALSE(Enabled(popup->nextButton));
  EXPECT_TRUE(Enabled(popup->preButton));
  popup->nextButton->onClick.Invoke();  // a disabled button's press changes nothing
  EXPECT_EQ(popup->currentPage(), 6);
  // Six presses lead from page 6 back to page 0.
  for (int i = 0; i < 6; ++i) popup->preButton->onClick.Invoke();
  EXPECT_EQ(FirstLevel(), 1);
  EXPECT_FALSE(Enabled(popup->preButton));
  EXPECT_TRUE(Enabled(popup->nextButton));
  EXPECT_EQ(Looks(), "PPPPPPPPPPPP");
}

TEST_F(MissionPopupTest, TappingAPassedLevelPlaysItATenthOfASecondLaterALockedOneDoesNothing) {
  OpenMenu(5);
  ShowLevels();
  popup->itemList[6]->toggle->OnPointerClick({});  // level 7, locked: its toggle takes no click
  // Twice the ten frames in which a passed level starts below, so a late start would be noticed
  // too.
  game->StepFrames(20);
  EXPECT_TRUE(loaded.empty());

  popup->itemList[2]->toggle->OnPointerClick({});  // level 3
  // The delay has to end after the fifth frame and by the tenth.
  game->StepFrames(5);
  EXPECT_TRUE(loaded.empty()) << "not before 0.1 s";
  game->StepFrames(5);
  EXPECT_EQ(loaded, std::vector<int>{3});
}

TEST_F(MissionPopupTest, PastTheLastShippedLevelPlayOpensTheLevelSelectWhereOnlyShippedLevelsPlay) {
  // The player has won all 40 shipped levels and stands at 41, which has no scene registered.
  OpenMenu(41, 40);
  game->scenes().activeScene().Find("Play")->GetComponent<engine::ui::Button>()->onClick.Invoke();
  game->StepFrames(40);
  EXPECT_TRUE(loaded.empty()) << "no level loads by itself";
  ASSERT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(FirstLevel(), 37);
  EXPECT_EQ(Looks(), "PPPPLLLLLLLL") << "level 41 is reached but not shipped";
  // The fourth cell of the page that starts at 37 is level 40, the last one shipped, and it still
  // plays.
  popup->itemList[3]->toggle->OnPointerClick({});
  game->StepFrames(10);
  EXPECT_EQ(loaded, std::vector<int>{40});
}

}  // namespace
