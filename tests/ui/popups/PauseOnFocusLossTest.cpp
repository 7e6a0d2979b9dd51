// A real level when the application loses and regains its focus: it pauses as
// its pause button does, and only the player resumes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameSceneFixture.h"
#include "characters/CharacterController.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "sound/BgmAudio.h"
#include "ui/popups/PausePopup.h"

namespace popups_test {
namespace {

// Adds music to the real level, so the tests can tell a paused game from paused sound. The music
// object is made before OpenLevel loads the level and is still reached through
// BgmAudio::Instance() afterwards.
class PauseOnFocusLossTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    // The run's music, as the start scene leaves it behind for every level.
    engine::GameObject& go = engine.scenes().activeScene().CreateGameObject("Music");
    // Looping keeps the source from running out while a test steps its frames.
    go.AddComponent<engine::AudioSource>().loop = true;
    go.AddComponent<BgmAudio>();
    Steps(1);
  }
  // A frame runs after the report, so the checks that follow see the level once it has had a frame
  // to react.
  void Focus(bool hasFocus) {
    engine.ReportFocus(hasFocus);
    Steps(1);
  }
  bool MusicPaused() { return BgmAudio::Instance()->GetComponent<engine::AudioSource>()->isPaused(); }
  float BallX() { return level().controlCharacter->transform().position().x; }
};

TEST_F(PauseOnFocusLossTest, LosingFocusPausesTheLevelAndItsMusicAndComingBackLeavesItPaused) {
  OpenLevel(3, 3);
  ASSERT_FALSE(MusicPaused()) << "the level's music plays";
  // The ball must be rolling when the focus goes; a ball at rest would keep its x even if nothing
  // had paused.
  level().controlCharacter->MoveRight(true);
  Steps(10);
  Focus(false);
  EXPECT_EQ(level().gameState(), GameState::Pause);
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_EQ(popups().TopPopup(), popups().pausePopup.get());
  EXPECT_TRUE(MusicPaused());
  const float x = BallX();
  // Frames still step at time scale 0, but the ball must not move at all, so comparing the floats
  // exactly is right.
  Steps(60);
  EXPECT_EQ(BallX(), x) << "frozen while away";

  Focus(true);
  // Waits as long as a popup's animation takes, so a late resume would show up too.
  Steps(kOpenFrames);
  EXPECT_EQ(level().gameState(), GameState::Pause) << "never resumed by itself";
  EXPECT_EQ(popups().TopPopup(), popups().pausePopup.get());
  EXPECT_FALSE(MusicPaused()) << "the music plays over the pause, as after the pause button";
  EXPECT_EQ(BallX(), x);

  popups().pausePopup->continueButton->onClick.Invoke();
  EXPECT_EQ(level().gameState(), GameState::Playing) << "the player resumes it";
}

// A situation in which losing the focus must change nothing. `reach` brings a level that is
// already open into it.
struct Moment {
  const char* name;
  std::function<void(engine::Engine&)> reach;
};
void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }

class FocusLossChangesNothingTest : public PauseOnFocusLossTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(FocusLossChangesNothingTest, NoSecondPopupNoStateChangeAndTheMusicPlaysOn) {
  OpenLevel(3, 3);
  GetParam().reach(engine);
  // The values are read after `reach` instead of being written into the table, because they differ
  // from moment to moment.
  const GameState state = level().gameState();
  const int stacked = popups().StackCount();
  const float timeScale = engine.time().timeScale();
  const bool musicPaused = MusicPaused();
  // The second loss catches a reaction that comes from regaining the focus or from a repeated
  // report. With the pause popup open, for example, the stack must stay at 1: a second push would
  // make it 2, a toggle would close the popup.
  Focus(false);
  Focus(true);
  Focus(false);
  EXPECT_EQ(level().gameState(), state);
  EXPECT_EQ(popups().StackCount(), stacked);
  EXPECT_EQ(engine.time().timeScale(), timeScale);
  EXPECT_EQ(MusicPaused(), musicPaused);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, FocusLossChangesNothingTest,
    ::testing::Values(Moment{"WinSequence",
                             [](engine::Engine&) {
                               // No frame is stepped here, unlike in the other two moments, so the
                               // focus goes right after the second gate opens.
                               GamePlayController::Instance()->OpenGate("Red");
                               GamePlayController::Instance()->OpenGate("Blue");
                             }},
                      Moment{"PausePopupOpen",
                             [](engine::Engine& e) {
                               // Five frames are well short of the 31 an opening takes, so the
                               // focus is lost while the popup is still animating.
                               GamePlayController::Instance()->TogglePause();
                               e.StepFrames(5);
                             }},
                      Moment{"NoticeOpen",
                             [](engine::Engine& e) {
                               // A notice sits on the same stack, so here the top popup is not the
                               // pause screen.
                               GamePlayPopupController::Instance()->ShowNotificationText("no ad");
                               e.StepFrames(5);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace popups_test
