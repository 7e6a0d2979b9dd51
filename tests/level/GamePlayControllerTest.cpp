/*
 * Drives GamePlayController in a built level scene and checks its rules for winning, dying,
 * reviving, pausing, input, switching balls, review requests and unlocking. Every test but the
 * review one goes through Open, which loads the level's scene, brings up the base fixture and
 * wires balls, buttons, camera and popups into the controller. A test then calls the controller or
 * presses a button, steps frames, and reads the result from the game state, the user data, the
 * recorded analytics calls or the names in loaded.
 */
#include "level/GamePlayController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/BallFixture.h"
#include "level/CoinCollector.h"
#include "platform/camera_rig/CameraFollow.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsEvents.h"
#include "services/RatingHelper.h"
#include "support/RecordingAnalyticsSink.h"
#include "ui/popups/GamePlayPopupController.h"
#include "ui/widgets/CustomButton.h"

namespace balls_test {
namespace {

constexpr int kWinFrames = 30;   // 0.5 s
constexpr int kDieFrames = 150;  // 2.5 s

// A level scene named "Level N" with both balls on the ground, the blue one
// under control, the four buttons, the camera rig and the popup manager.
// The scenes a level can move on to are recorded, not built.
struct GamePlayControllerTest : BallFixture {
  RecordingAnalyticsSink analytics;
  std::vector<std::string> loaded;
  Ball red, blue;
  CustomButton* right = nullptr;
  CustomButton* jumpButton = nullptr;
  CustomButton* switchButton = nullptr;
  engine::ui::Image* tinted = nullptr;
  engine::CameraFollow* rig = nullptr;
  GamePlayPopupController* popups = nullptr;
  CheckPoint* checkPoint = nullptr;

  // Left empty so that Open can run the base set-up after it has loaded the scene, whose name
  // gives the level its number.
  void SetUp() override {}
  void TearDown() override {
    // The events were pointed at this fixture's sink, which is about to go away, and both helpers
    // hold state that would reach the next test.
    AnalyticsEvents::Reset();
    RatingHelper::Reset();
    BallFixture::TearDown();
  }

  // Can be called again within one test, as the table tests do; each call loads the scene anew and
  // replaces the balls, buttons and popups.
  void Open(int number, int currentLevel = 1) {
    for (const char* next : {"Menu", "Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7",
                             "Level 8", "Level 9", "Level 10", "Level 19", "Level 20"})
      engine.scenes().RegisterScene(next, [this, next](engine::Scene&, std::string&) {
        loaded.emplace_back(next);
        return true;
      });
    engine.scenes().LoadSceneNow("Level " + std::to_string(number));
    // The load just made may itself have been recorded. From here on, loaded names only the scenes
    // the level moves on to.
    loaded.clear();
    analytics.calls.clear();
    // In use before the base set-up and the first frames, so the events of the level's start are
    // recorded too.
    AnalyticsEvents::Use(analytics);
    BallFixture::SetUp();
    // Raises the saved progress by completing the current level until the wanted one is reached.
    // It ends because UpdateLevel moves the progress on; the default of 1 asks for nothing.
    while (UserDataController::GetCurrentLevel() < currentLevel)
      UserDataController::UpdateLevel(UserDataController::GetCurrentLevel());
    Ground();
    checkPoint = &MakeCheckPoint({20.0f, 0.5f});
    red = MakeBall("Red", {0.0f, 0.5f});
    blue = MakeBall("Blue", {-3.0f, 0.5f});
    level->red = red.controller;
    level->blue = blue.controller;
    level->controlCharacter = blue.controller;
    right = &Button("Right");
    jumpButton = &Button("Jump");
    switchButton = &Button("Switch");
    level->moveRight = right;
    level->jump = jumpButton;
    level->changeTarget = switchButton;
    tinted = &scene().CreateGameObject("Tinted").AddComponent<engine::ui::Image>();
    level->controlObject = {tinted};
    level->imgChangeCharacter = &scene().CreateGameObject("SwitchPicture").AddComponent<engine::ui::Image>();
    level->hand = &scene().CreateGameObject("Hand");
    rig = &scene().CreateGameObject("Camera").AddComponent<engine::CameraFollow>();
    rig->AddTarget(blue.object().transform());
    popups = &scene().CreateGameObject("Popups").AddComponent<GamePlayPopupController>();
    popups->pausePopup = &StandIn<PausePopup>("PausePopup");
    popups->losePopup = &StandIn<LosePopup>("LosePopup");
    scene().CreateGameObject("Coins").AddComponent<CoinCollector>();
    Frames(2);  // scene start, and the balls settle on the ground
  }
  template <class P>
  P& StandIn(const char* name) {
    P& popup = scene().CreateGameObject(name).AddComponent<P>();
    // Off from the start, so an active popup later means that the controller showed it.
    popup.gameObject().SetActive(false);
    return popup;
  }
  CustomButton& Button(const char* name) { return scene().CreateGameObject(name).AddComponent<CustomButton>(); }
  // UpdateLife takes a change, not a total: to have 0 lives with 3 in hand, it is given -3.
  void Lives(int64_t count) { UserDataController::UpdateLife(count - UserDataController::GetTotalLife()); }
  // The second call completes the pair and so starts the win.
  void OpenBoth() {
    level->OpenGate("Red");
    level->OpenGate("Blue");
  }
  // Frames stepped until the level moved on to another scene; -1 if it never
  // did. The fixture's objects are gone after a change.
  int FramesToSceneChange(int limit = 300) {
    return StepUntil([this] { return !loaded.empty(); }, limit);
  }
};

TEST_F(GamePlayControllerTest, TheLevelNumberComesFromTheSceneNameAndStartsPlaying) {
  Open(7);
  EXPECT_EQ(level->level, 7);
  EXPECT_EQ(level->gameState(), GameState::Playing);
  EXPECT_EQ(analytics.calls, (std::vector<std::string>{"skinUsed SkinName=\"0\"", "Lv_7_S", "Lv State=\"Lv_7_start\""}))
      << "the skin in use, then the level start";
}

TEST_F(GamePlayControllerTest, OneExitOpenShowsTheSwitchHintOnlyInLevelsTwoToFive) {
  // Levels 1 and 6 lie just outside the range, 2 and 5 are its ends. Blue in level 2 and Red in
  // level 3 show that either exit will do.
  const struct {
    int level;
    const char* exit;
    bool hint;
  } cases[] = {{1, "Red", false}, {2, "Blue", true}, {3, "Red", true}, {5, "Red", true}, {6, "Red", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Open(c.level);
    // Switched off first, so that an active hand can only come from OpenGate.
    level->hand->SetActive(false);
    level->OpenGate(c.exit);
    EXPECT_EQ(level->hand->activeSelf(), c.hint);
    EXPECT_EQ(level->gameState(), GameState::Playing);
  }
}

TEST_F(GamePlayControllerTest, TheWinNeedsBothExitsOpenAtOnce) {
  Open(4, 4);
  level->OpenGate("Red");
  level->CloseGate("Red");
  level->OpenGate("Blue");
  // 120 frames are four times the win's wait, so a win that was merely late would show.
  EXPECT_EQ(FramesToSceneChange(120), -1) << "closing one exit before the other opens prevents the win";
  EXPECT_EQ(level->gameState(), GameState::Playing);

  // Blue is still open from before, so Red alone completes the pair.
  level->OpenGate("Red");
  EXPECT_EQ(level->gameState(), GameState::End);
  EXPECT_NEAR(FramesToSceneChange(), kWinFrames, 1);
  EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
}

TEST_F(GamePlayControllerTest, WhereAWinLeadsAndWhatItPays) {
  const struct {
    int level, currentLevel;
    const char* next;
    int64_t purse;  // coins added at once
    bool record;    // a level-end record for the menu's win screen
  } cases[] = {
      {1, 1, "Level 2", 5, false},  // first levels: straight on, coins paid
      {2, 2, "Level 3", 5, false},
      {2, 4, "Menu", 0, true},  // replaying an early level: the menu's win screen
      {3, 3, "Menu", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Open(c.level, c.currentLevel);
    CoinCollector::Instance()->total = 5;
    // Taken before the win, as the early levels pay the coins directly into the purse on the way
    // to the next level.
    const int64_t before = UserDataController::GetCurrentCoin();
    OpenBoth();
    OpenBoth();  // a second win sequence changes nothing
    ASSERT_GT(FramesToSceneChange(), 0);
    EXPECT_EQ(loaded, std::vector<std::string>{c.next});
    EXPECT_EQ(UserDataController::GetCurrentCoin() - before, c.purse) << "paid once";
    EXPECT_EQ(UserDataController::IsLastLevelWin(), c.record);
    // Counts the win event, which must be sent once although both exits were opened twice.
    EXPECT_EQ(std::count(analytics.calls.begin(), analytics.calls.end(), "Lv_" + std::to_string(c.level) + "_W"), 1);
  }
}

TEST_F(GamePlayControllerTest, ADeathWithNoLifeLeftLosesAfterTheWait) {
  Open(5);
  Lives(0);
  blue.controller->Damage(checkPoint, {}, 1);
  EXPECT_EQ(level->gameState(), GameState::Pause);
  // Stops at frame 148, and the three frames after it end at 151, so the lose screen must appear
  // around the 150 of the wait.
  Frames(kDieFrames - 2);
  EXPECT_FALSE(popups->losePopup->gameObject().activeSelf());
  Frames(3);
  EXPECT_TRUE(popups->losePopup->gameObject().activeSelf());
  EXPECT_EQ(level->gameState(), GameState::End);
  EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the lose screen stands over a frozen level";
  EXPECT_NE(std::find(analytics.calls.begin(), analytics.calls.end(), "Lv_5_L"), analytics.calls.end());
}

TEST_F(GamePlayControllerTest, ADeathWithALifeLeftSpendsItAndRevivesTheBallThatDiedAtItsCheckpoint) {
  Open(5);
  Lives(1);
  red.controller->Damage(checkPoint, {}, 1);  // the ball not under control
  // Two frames past the wait: the life is spent and the ball is back, but play has not resumed
  // yet.
  Frames(kDieFrames + 2);
  EXPECT_EQ(UserDataController::GetTotalLife(), 0);
  EXPECT_FALSE(red.health->IsDie());
  EXPECT_NEAR(red.position().x, 20.0f, 1e-4f);
  EXPECT_NEAR(red.position().y, 0.5f, 0.01f) << "standing on the ground there";
  EXPECT_EQ(level->controlCharacter.get(), blue.controller) << "control stays where it was";
  EXPECT_GT(StepUntil([this] { return level->gameState() == GameState::Playing; }), 0) << "after the spawn effect";
}

// A moving hazard can hit the parked ball just after the steered one died.
TEST_F(GamePlayControllerTest, TwoBallsDyingSixteenFramesApartBothComeBackAtTheirCheckpointsForALifeEach) {
  Open(5);
  Lives(3);
  // Far from the first checkpoint at x = 20, so a ball revived at the wrong one is noticed.
  CheckPoint& other = MakeCheckPoint({-12.0f, 0.5f});
  red.controller->Damage(checkPoint, {}, 1);
  // The second death falls inside the first one's wait of 150 frames, so its own wait ends near
  // frame 166.
  Frames(16);
  blue.controller->Damage(&other, {}, 1);
  ASSERT_GT(StepUntil([this] { return !red.health->IsDie(); }), 0);
  EXPECT_TRUE(blue.health->IsDie()) << "each wait is its own";
  EXPECT_EQ(UserDataController::GetTotalLife(), 2);
  // Blue is due about 16 frames after red, so a limit of 30 is enough, while a wait started anew
  // would run past it.
  ASSERT_GT(StepUntil([this] { return !blue.health->IsDie(); }, 30), 0);
  EXPECT_EQ(UserDataController::GetTotalLife(), 1) << "one life per death";
  EXPECT_EQ(level->gameState(), GameState::Pause) << "until both spawn effects have played";
  ASSERT_GT(StepUntil([this] { return level->gameState() == GameState::Playing; }), 0);
  EXPECT_NEAR(red.position().x, 20.0f, 1e-4f);
  EXPECT_NEAR(blue.position().x, -12.0f, 1e-4f);
  EXPECT_TRUE(red.object().activeInHierarchy() && blue.object().activeInHierarchy());
  EXPECT_FALSE(level->AwaitsRevive(*red.controller) || level->AwaitsRevive(*blue.controller));
}

TEST_F(GamePlayControllerTest, TwoDeathsWithOneLifeLeftBringTheFirstBallBackAndLoseTheLevelOnce) {
  Open(5);
  // Red's revival, due first, takes the only life, and blue's wait then ends with none left.
  Lives(1);
  red.controller->Damage(checkPoint, {}, 1);
  Frames(16);
  blue.controller->Damage(checkPoint, {}, 1);
  ASSERT_GT(StepUntil([this] { return popups->losePopup->gameObject().activeSelf(); }, 400), 0);
  // Steps on under the lose screen before counting, so that a second loss is not missed by looking
  // too early.
  Frames(120);
  EXPECT_FALSE(red.health->IsDie());
  EXPECT_TRUE(blue.health->IsDie());
  EXPECT_EQ(UserDataController::GetTotalLife(), 0);
  EXPECT_EQ(std::count(analytics.calls.begin(), analytics.calls.end(), "Lv_5_L"), 1);

  level->LogicalResume();  // the lose screen's extra life
  // No ball is named, so the controller must know which one is down. The purse of lives is at 0
  // here, so this revival does not depend on it.
  level->SetCharacterRevive();
  ASSERT_GT(StepUntil([this] { return level->gameState() == GameState::Playing; }), 0);
  EXPECT_FALSE(blue.health->IsDie()) << "the ball that was down comes back";
  EXPECT_NEAR(blue.position().x, 20.0f, 1e-4f);
}

TEST_F(GamePlayControllerTest, TheSwitchHandsControlCameraAndColourToTheOtherBall) {
  Open(3);
  // Blue is under control after Open, so the first press goes to red.
  switchButton->onClick.Invoke();
  EXPECT_EQ(level->controlCharacter.get(), red.controller);
  EXPECT_EQ(rig->targets.front().transform.get(), &red.object().transform());
  EXPECT_EQ(tinted->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  // At 60 frames a second, 22 frames are about 0.367 s; 21 would end exactly on the 0.35 s.
  Frames(22);  // the button's 0.35 s turn in unscaled time
  switchButton->onClick.Invoke();
  EXPECT_EQ(level->controlCharacter.get(), blue.controller);
  EXPECT_EQ(rig->targets.front().transform.get(), &blue.object().transform());
  // The blue ball's tint is cyan, with green as full as blue.
  EXPECT_EQ(tinted->color, engine::Color(0.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(GamePlayControllerTest, TheSwitchIsRefusedInTheAirWhilePausedAndDuringTheTurnButAlwaysHidesTheHint) {
  const struct {
    const char* when;
    std::function<void(GamePlayControllerTest&)> arrange;
  } cases[] = {
      {"in the air", [](GamePlayControllerTest& t) { t.jumpButton->onClick.Invoke(); t.Frames(5); }},
      {"paused", [](GamePlayControllerTest& t) { t.level->TogglePause(); }},
      {"during the turn", [](GamePlayControllerTest& t) {
         // Ten frames are about 0.17 s, less than half of the turn, so the next press comes while
         // it runs.
         t.switchButton->onClick.Invoke();
         t.Frames(10);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    Open(3);
    c.arrange(*this);
    // Noted only after arranging, because the turn case has already handed control to red by then.
    const CharacterController* before = level->controlCharacter.get();
    // Shown again before each press, so that the refused press is what hides it.
    level->hand->SetActive(true);
    switchButton->onClick.Invoke();
    EXPECT_EQ(level->controlCharacter.get(), before);
    EXPECT_FALSE(level->hand->activeSelf());
  }
}

TEST_F(GamePlayControllerTest, InputMovesTheBallOnlyWhilePlayingButAReleaseAlwaysStopsIt) {
  Open(3);
  right->onEnter.Invoke();
  Frames(20);
  EXPECT_GT(blue.velocity().x, 0.0f);
  // Pauses without the pause screen's toggle, and the call with false below ends it.
  level->PauseForCinematic(true);
  EXPECT_EQ(blue.movement->moveDirection, MoveDirection::None) << "the freeze cancels the moves";
  right->onEnter.Invoke();
  EXPECT_EQ(blue.movement->moveDirection, MoveDirection::None) << "no new input while paused";
  level->PauseForCinematic(false);
  EXPECT_EQ(level->gameState(), GameState::Playing);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  // Pressed again because the freeze cancelled the earlier move.
  right->onEnter.Invoke();
  level->TogglePause();
  right->onExit.Invoke();
  EXPECT_EQ(blue.movement->moveDirection, MoveDirection::None);
}

TEST_F(GamePlayControllerTest, PauseFreezesTimeTweensAndShowsThePauseScreenAndToggleResumes) {
  Open(3);
  level->TogglePause();
  EXPECT_EQ(level->gameState(), GameState::Pause);
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_TRUE(popups->pausePopup->gameObject().activeSelf());
  level->TogglePause();
  EXPECT_EQ(level->gameState(), GameState::Playing);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(GamePlayControllerTest, TheReviewIsRequestedAtTheCadenceOfTheSettings) {
  // A request is due when the level minus 9 is a whole multiple of the setting: 19 - 9 = 10
  // qualifies for 10, while 10 - 9 = 1 does not. A setting of 0 turns requests off, and so does an
  // earlier rating.
  const struct {
    int level;
    int64_t per;
    bool rated;
    int requests;
  } cases[] = {{9, 10, false, 1}, {19, 10, false, 1}, {10, 10, false, 0}, {9, 10, true, 0},
               {4, 5, false, 1},  // 4 - 9 = -5: a negative whole multiple qualifies too
               {9, 0, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // The counter, the user data and the settings are shared by all rows, so each row clears them
    // before setting its own values.
    RatingHelper::Reset();
    UserDataController::Reset();
    Config::Reset();
    Config::SHOW_REVIEW_PER_LEVEL = c.per;
    engine.scenes().LoadSceneNow("Level " + std::to_string(c.level));
    if (c.rated) UserDataController::SetRating();
    // Added last, once the scene's name, the setting and the rating are in place, since the
    // request is made when the controller starts.
    scene().CreateGameObject("Level").AddComponent<GamePlayController>();
    Frames(1);
    EXPECT_EQ(RatingHelper::requests(), c.requests);
  }
}

TEST_F(GamePlayControllerTest, TheHiddenControlUnlocksFromTheTenthPress) {
  Open(3);
  // Calls the handler directly, with no frames between the presses, so only their number counts.
  for (int press = 1; press <= 9; ++press) level->UnlockAllLevel();
  EXPECT_EQ(UserDataController::GetCurrentLevel(), 1);
  level->UnlockAllLevel();
  EXPECT_EQ(UserDataController::GetCurrentLevel(), 75);
}

}  // namespace
}  // namespace balls_test
