// The pause screen of a real level: its switches, and the ways out of the
// pause through its buttons, ads included.
#include "ui/popups/PausePopup.h"

#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "level/CoinCollector.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/LastLevelInfo.h"
#include "services/NetWorkHelper.h"
#include "sound/SoundManager.h"
#include "ui/popups/NotificationInGame.h"

namespace popups_test {
namespace {

// Presses the popup's buttons by invoking their click events directly, with no pointer input, and
// advances the game only through stepped frames. That lets a test look at the state between a
// press and the first frame after it.
class PausePopupTest : public GameSceneFixture {
 protected:
  // Toggles the pause rather than setting it, so the level must be running when this is called.
  // The frames stepped afterwards let the opening finish. The returned popup belongs to the loaded
  // level, so a test must fetch it again after opening another one.
  PausePopup& Pause() {
    level().TogglePause();
    Steps(kOpenFrames);
    return *popups().pausePopup;
  }
  // Skips through the ad and steps until the level has moved on.
  void Skip(PausePopup& pause) {
    pause.skipButton->onClick.Invoke();
    // A failed assertion here returns from this helper only; the test that called it carries on
    // with its own expectations.
    ASSERT_GT(StepUntil([] {
      // A null controller counts as moved on, because the skip may already have left the level's
      // scene, as it does from level 7.
      const GamePlayController* level = GamePlayController::Instance();
      return !level || level->gameState() != GameState::Pause;
    }),
              0)
        << "the ad paid out";
  }
};

TEST_F(PausePopupTest, OpeningShowsTheStoredSwitchesAndEachSwitchStoresItsSettingAtOnce) {
  OpenLevel(3, 3);
  // Set before the pause opens, and against the music setting, which stays on. The two switches
  // must therefore show different values, and exchanging them would be noticed.
  SoundManager::SetSoundSfx(false);
  PausePopup& pause = Pause();
  EXPECT_FALSE(pause.sound->isOn());
  EXPECT_FALSE(SoundManager::IsSoundSfx()) << "re-announcing the stored value keeps it";
  EXPECT_TRUE(pause.music->isOn());

  pause.music->SetIsOn(false);
  EXPECT_FALSE(SoundManager::IsSoundBgm());
  pause.sound->SetIsOn(true);
  EXPECT_TRUE(SoundManager::IsSoundSfx());
  // Inverting the current value guarantees a change whichever way the vibration switch happened to
  // start.
  pause.vibrate->SetIsOn(!pause.vibrate->isOn());
  EXPECT_TRUE(SoundManager::IsSoundSfx());
  EXPECT_FALSE(SoundManager::IsSoundBgm()) << "vibration changes no setting";
}

TEST_F(PausePopupTest, ContinueAndCloseResumeAsTheClosingStarts) {
  for (const char* button : {"continue", "close"}) {
    SCOPED_TRACE(button);
    OpenLevel(3, 3);
    PausePopup& pause = Pause();
    ASSERT_EQ(engine.time().timeScale(), 0.0f);
    (std::string(button) == "continue" ? pause.continueButton : pause.closeButton)->onClick.Invoke();
    // Checked before any frame is stepped: the press itself resumes the game, while the popup
    // leaves the stack only after its closing has run.
    EXPECT_EQ(level().gameState(), GameState::Playing);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    Steps(kOpenFrames);
    EXPECT_FALSE(pause.gameObject().activeSelf());
    EXPECT_EQ(popups().StackCount(), 0);
  }
}

TEST_F(PausePopupTest, RestartReportsALossOfTheLevelThenReloadsItRunning) {
  OpenLevel(3, 3);
  // The reference turns empty once its object is destroyed, which is how the test tells a reloaded
  // level from the old one still running under the same scene name.
  const engine::Ref<GamePlayController> before(level());
  Pause().restartButton->onClick.Invoke();
  EXPECT_EQ(Reported("Lv_3_L"), 1);
  EXPECT_EQ(engine.time().timeScale(), 1.0f) << "resumed before the scene goes";
  Steps(2);
  EXPECT_FALSE(before) << "a fresh level";
  EXPECT_EQ(SceneName(), "Level 3");
}

TEST_F(PausePopupTest, HomeResumesAndGoesToTheMenu) {
  OpenLevel(3, 3);
  Pause().homeButton->onClick.Invoke();
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  Steps(2);
  EXPECT_EQ(SceneName(), "Menu");
  // Unlike a restart, going home reports no loss.
  EXPECT_EQ(Reported("Lv_3_L"), 0);
}

// An early level goes on to the next one itself once the win sound is over.
TEST_F(PausePopupTest, SkippingLevelTwoPaysThePickedCoinsAfterTheWinSoundAndLoadsLevelThree) {
  OpenLevel(2, 2);
  // A total set by hand makes the later payment recognisable: the purse must grow by exactly 12,
  // with no bonus on top.
  CoinCollector::Instance()->total = 12;
  const int64_t coins = UserDataController::GetCurrentCoin();
  Skip(Pause());
  EXPECT_EQ(Reported("Lv_2_W"), 1);
  EXPECT_EQ(SceneName(), "Level 2") << "the win sound plays first";
  EXPECT_EQ(UserDataController::GetCurrentCoin(), coins);

  // More than one frame has to pass, which rules out a scene change made directly by the skip.
  ASSERT_GT(StepUntil([this] { return SceneName() == "Level 3"; }), 1);
  EXPECT_EQ(UserDataController::GetCurrentLevel(), 3);
  EXPECT_EQ(UserDataController::GetCurrentCoin(), coins + 12);
  EXPECT_FALSE(UserDataController::IsLastLevelWin()) << "no win screen for it";
}

TEST_F(PausePopupTest, SkippingLevelSevenStoresTheWinForTheMenusWinScreen) {
  OpenLevel(7, 7);
  CoinCollector::Instance()->total = 12;
  const int64_t coins = UserDataController::GetCurrentCoin();
  Skip(Pause());
  EXPECT_EQ(Reported("Lv_7_W"), 1);
  EXPECT_EQ(SceneName(), "Menu") << "straight away";
  // The record holds the coins first and the level second. Level and purse are still unchanged at
  // this point, because the win has been stored but not yet counted.
  EXPECT_EQ(UserDataController::GetLastLevelData(), (LastLevelInfo{12, 7}));
  EXPECT_EQ(UserDataController::GetCurrentLevel(), 7) << "the win screen advances it";
  EXPECT_EQ(UserDataController::GetCurrentCoin(), coins) << "and pays";
}

// Without a connection the gate's notice shows over the pause; its stay runs
// on game time, so it waits for the level to run again.
TEST_F(PausePopupTest, OfflineTheSkipShowsTheNoticeOverThePauseUntilTheLevelRunsAgain) {
  OpenLevel(3, 3);
  reachability->Set(false);
  PausePopup& pause = Pause();
  pause.skipButton->onClick.Invoke();
  NotificationInGame& notice = *popups().notificationInGame;
  EXPECT_TRUE(notice.gameObject().activeSelf());
  EXPECT_EQ(notice.descriptionTxt->text, NetWorkHelper::kNoConnectionText);
  EXPECT_EQ(popups().TopPopup(), &notice);
  EXPECT_GT(notice.GetSortingOrder(), pause.GetSortingOrder());
  // Ten seconds at 60 frames a second, all spent with the level paused.
  Steps(600);
  EXPECT_EQ(level().gameState(), GameState::Pause);
  EXPECT_TRUE(notice.gameObject().activeSelf()) << "no game time has passed";

  pause.continueButton->onClick.Invoke();
  const int shown = StepUntil([&notice] { return !notice.gameObject().activeSelf(); });
  // The stay is converted to frames at 60 a second, so a stay of 2 s would be 120 frames. The
  // upper bound adds the closing animation and two frames of slack.
  const int stay = static_cast<int>(notice.stayDuration * 60.0f);
  EXPECT_GE(shown, stay);
  EXPECT_LE(shown, stay + kOpenFrames + 2);
}

}  // namespace
}  // namespace popups_test
