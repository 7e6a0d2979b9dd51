// The game never loads a level it does not ship: the real game with its
// levels, the same game with only three level scenes, and the whole game.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameRegistration.h"
#include "level/LoadSceneController.h"
#include "platform/app/Engine.h"
#include "platform/app/PlatformComponents.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/storage/ScratchDir.h"
#include "platform/ui/Button.h"
#include "player/Config.h"
#include "player/UserDataController.h"
#include "rewards/MissionItem.h"
#include "rewards/MissionPopup.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/popups/WinPopup.h"
#include "ui/scenes/MenuScene.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGameLevels = 75;    // the level scenes of assets/scenes
constexpr int kPopupFrames = 200;  // the win popup has paid and grown its buttons

// The game's assets with `levels` level scenes: the real folder for all of
// them, else a folder that links everything but the levels. Each shipped
// level only records that it was loaded.
class ShippedLevelsTest : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
  }
  ShippedLevelsTest() : game(Options(GetParam(), scratch)) {
    UserDataController::Reset();
    MenuScene::firstTime = false;
    for (int n = 1; n <= GetParam(); ++n)
      game->scenes().RegisterScene(LoadSceneController::LevelSceneName(n), [this, n](engine::Scene&, std::string&) {
        loaded.push_back(n);
        return true;
      });
  }
  ~ShippedLevelsTest() override {
    UserDataController::Reset();
    Config::Reset();
    MenuScene::firstTime = false;
  }

  int last() const { return GetParam(); }
  static void ReachLevel(int level) {
    while (UserDataController::GetCurrentLevel() < level)
      UserDataController::UpdateLevel(UserDataController::GetCurrentLevel());
  }
  void OpenMenu() { ASSERT_TRUE(game->scenes().LoadSceneNow("Menu")) << game->scenes().lastError(); }
  // Steps until a level was loaded; false when a load failed (a missing scene) or none came.
  bool FramesToLevel(int limit = 60) {
    for (int i = 0; i < limit && loaded.empty(); ++i)
      if (!game->Step()) return false;
    return !loaded.empty();
  }
  void PressPlay() {
    engine::GameObject* play = game->scenes().activeScene().Find("Play");
    ASSERT_NE(play, nullptr);
    play->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }

  // Nothing new to play: PLAY loads no level but opens the level select on the
  // page of the last shipped level, which plays from there.
  void PlayOpensTheLevelSelectAndItsLastShippedLevelPlays() {
    PressPlay();
    EXPECT_FALSE(FramesToLevel()) << "no level loads by itself";
    MissionPopup* levels = MenuPopupController::Instance()->missionPopup.get();
    ASSERT_NE(levels, nullptr);
    ASSERT_TRUE(levels->gameObject().activeSelf());
    MissionItem& cell = *levels->itemList[static_cast<size_t>((last() - 1) % MissionPopup::kPageSize)];
    ASSERT_EQ(cell.level(), last());
    ASSERT_TRUE(cell.passedObj->activeSelf());
    cell.toggle->OnPointerClick({});
    ASSERT_TRUE(FramesToLevel()) << game->scenes().lastError();
    EXPECT_EQ(loaded, std::vector<int>{last()}) << "the last shipped level again";
  }

  ScratchDir scratch;
  std::unique_ptr<engine::Engine> game;
  std::vector<int> loaded;

 private:
  static std::unique_ptr<engine::Engine> Options(int levels, const ScratchDir& dir) {
    engine::EngineOptions options;
    const fs::path real = options.assetRoot;
    if (levels != kGameLevels) {
      fs::create_directories(dir.path() / "scenes");
      for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), dir.path() / entry.path().filename());
      fs::create_symlink(real / "scenes" / "Menu.json", dir.path() / "scenes" / "Menu.json");
      options.assetRoot = dir.path().string();
    }
    return std::make_unique<engine::Engine>(options);
  }
};

TEST_P(ShippedLevelsTest, TheLastShippedLevelIsTheEndOfTheUnbrokenRunOfLevelScenes) {
  EXPECT_EQ(LoadSceneController::LastLevel(*game), last());
  EXPECT_FALSE(LoadSceneController::HasLevel(*game, last() + 1));
  EXPECT_FALSE(LoadSceneController::HasLevel(*game, 0));
}

TEST_P(ShippedLevelsTest, ALevelThatIsNotShippedPlaysTheNearestShippedOne) {
  const struct {
    int asked, played;
  } cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {last(), last()}, {last() + 1, last()}, {75, last()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(LoadSceneController::PlayableLevel(*game, c.asked), c.played);
    loaded.clear();
    LoadSceneController::LoadLevel(*game, c.asked);
    ASSERT_TRUE(FramesToLevel(1)) << game->scenes().lastError();
    EXPECT_EQ(loaded, std::vector<int>{c.played});
  }
}

TEST_P(ShippedLevelsTest, WinningTheLastLevelOffersNoNextLevelAndPlayOpensTheLevelSelectWithoutLoweringTheRecord) {
  ReachLevel(last());
  UserDataController::SetLevelWin(last(), 5);
  OpenMenu();
  WinPopup* popup = MenuPopupController::Instance()->winPopup.get();
  ASSERT_NE(popup, nullptr);
  game->StepFrames(kPopupFrames);
  EXPECT_EQ(UserDataController::GetCurrentLevel(), last() + 1) << "the win is counted";
  EXPECT_FALSE(popup->nextLevelButton->gameObject().activeSelf()) << "no next level to offer";
  EXPECT_TRUE(popup->homeButton->gameObject().activeInHierarchy());

  popup->Close();
  game->StepFrames(40);
  PlayOpensTheLevelSelectAndItsLastShippedLevelPlays();
  EXPECT_EQ(UserDataController::GetCurrentLevel(), last() + 1) << "a level added later stays reached";
}

TEST_P(ShippedLevelsTest, TheWinBeforeTheLastLevelStillOffersTheNextOne) {
  ReachLevel(last() - 1);
  UserDataController::SetLevelWin(last() - 1, 5);
  OpenMenu();
  WinPopup* popup = MenuPopupController::Instance()->winPopup.get();
  game->StepFrames(kPopupFrames);
  ASSERT_TRUE(popup->nextLevelButton->gameObject().activeSelf());
  EXPECT_EQ(popup->nextLevelText->text, "LEVEL " + std::to_string(last()));
  popup->nextLevelButton->onClick.Invoke();
  ASSERT_TRUE(FramesToLevel());
  EXPECT_EQ(loaded, std::vector<int>{last()});
}

// A level scene made ahead of the ones before it (a gap in the run) is not
// shipped: it is neither offered, nor played, nor counted.
TEST_P(ShippedLevelsTest, ALevelSceneAfterAGapInTheRunIsNotShipped) {
  const int ahead = last() + 2;
  game->scenes().RegisterScene(LoadSceneController::LevelSceneName(ahead), [this, ahead](engine::Scene&, std::string&) {
    loaded.push_back(ahead);
    return true;
  });
  EXPECT_EQ(LoadSceneController::LastLevel(*game), last());
  EXPECT_FALSE(LoadSceneController::HasLevel(*game, ahead));
  EXPECT_EQ(LoadSceneController::PlayableLevel(*game, ahead), last());
  LoadSceneController::LoadLevel(*game, ahead);
  ASSERT_TRUE(FramesToLevel(1)) << game->scenes().lastError();
  EXPECT_EQ(loaded, std::vector<int>{last()});

  ReachLevel(ahead - 1);
  UserDataController::SetLevelWin(ahead - 1, 5);
  OpenMenu();
  WinPopup* popup = MenuPopupController::Instance()->winPopup.get();
  game->StepFrames(kPopupFrames);
  EXPECT_FALSE(popup->nextLevelButton->gameObject().activeSelf()) << "the level past the gap is not offered";
}

TEST_P(ShippedLevelsTest, PlayWithARecordFarBeyondTheShippedLevelsOffersTheLevelSelect) {
  if (last() >= MissionItem::kLevelCount) GTEST_SKIP() << "no record lies beyond the whole game (WholeGameTest)";
  UserDataController::ForceUpdateLevel();  // every level unlocked: the record says 75
  OpenMenu();
  game->StepFrames(2);
  PlayOpensTheLevelSelectAndItsLastShippedLevelPlays();
  EXPECT_EQ(UserDataController::GetCurrentLevel(), 75);
}

std::string LevelSetName(const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Levels"; }

INSTANTIATE_TEST_SUITE_P(LevelSets, ShippedLevelsTest, ::testing::Values(kGameLevels, 3), LevelSetName);

// The whole game, as many levels as the level select counts.
using WholeGameTest = ShippedLevelsTest;

TEST_P(WholeGameTest, UnlockingEveryLevelLeavesEachPlayableAndWinningTheLastEndsTheContent) {
  UserDataController::ForceUpdateLevel();  // the hidden control's unlock
  ASSERT_EQ(UserDataController::GetCurrentLevel(), last());
  for (int level = 1; level <= last(); ++level) {
    SCOPED_TRACE(level);
    EXPECT_TRUE(LoadSceneController::HasLevel(*game, level));
    EXPECT_EQ(LoadSceneController::PlayableLevel(*game, level), level);
  }
  OpenMenu();
  game->StepFrames(2);
  PressPlay();
  ASSERT_TRUE(FramesToLevel()) << game->scenes().lastError();
  EXPECT_EQ(loaded, std::vector<int>{last()}) << "the unlocked record plays the last level";

  UserDataController::SetLevelWin(last(), 5);
  OpenMenu();
  WinPopup* popup = MenuPopupController::Instance()->winPopup.get();
  ASSERT_NE(popup, nullptr);
  game->StepFrames(kPopupFrames);
  EXPECT_FALSE(popup->nextLevelButton->gameObject().activeSelf()) << "nothing after the last level";
  EXPECT_TRUE(popup->homeButton->gameObject().activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(LevelSets, WholeGameTest, ::testing::Values(MissionItem::kLevelCount), LevelSetName);

}  // namespace
