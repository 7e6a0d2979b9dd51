// The first level's lesson in the real Level 1 file: at tutorial step 1 the
// panels follow the play and red's exit finishes the step; at any other step
// the lesson is gone; and a copy of a control drives the ball exactly as the
// real control does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonFixture.h"
#include "characters/CharacterController.h"

namespace popups_test {
namespace {

using engine::InputEvent;
using engine::Key;

// The right-hand move button's middle on the 1280 x 720 screen, where the real
// control and its copy both stand.
constexpr engine::Vec2 kRightButton{240.0f, 632.0f};
constexpr engine::Vec2 kJumpButton{1192.0f, 632.0f};

class TutorialGamePlayTest : public LessonFixture {
 protected:
  // Which of the five panels show, and the overlay.
  std::string Panels() {
    std::string shown;
    for (const char* panel : {"Step1", "Step2", "Step3", "Step4", "Step5", "BlackScene"})
      if (Shown(panel)) shown += std::string(shown.empty() ? "" : " ") + panel;
    return shown;
  }
  // Game seconds until `panel` shows.
  double SecondsUntilShown(const std::string& panel) {
    const double from = engine.time().time();
    EXPECT_GT(StepUntil([&] { return Shown(panel); }), 0) << panel << " never showed";
    return engine.time().time() - from;
  }
  // Blue's x, frame by frame, while a finger holds the right button's spot.
  std::vector<float> HoldRight(int frames) {
    std::vector<float> xs;
    Touch(kRightButton, true);
    for (int i = 0; i < frames; ++i) {
      Steps(1);
      xs.push_back(level().blue->transform().position().x);
    }
    Touch(kRightButton, false);
    return xs;
  }
};

TEST_F(TutorialGamePlayTest, AtStepOneThePanelsFollowThePlayAndRedsExitFinishesTheStep) {
  StandAtStep(1);
  OpenLevel(1, 1);
  EXPECT_EQ(Panels(), "Step1 BlackScene");
  for (const char* real : {"MoveLeft", "MoveRight", "Jump", "ChangeTarget", "PauseButton", "LookArea"})
    EXPECT_FALSE(Shown(real)) << real << " is hidden for the lesson";

  Touch(kRightButton, true);
  EXPECT_EQ(Panels(), "Step1") << "a move button takes the overlay away";
  Steps(20);
  EXPECT_GT(level().blue->transform().position().x, -7.0f) << "the copy rolls blue";
  Touch(kRightButton, false);

  level().OpenGate("Blue");
  EXPECT_EQ(Panels(), "");
  EXPECT_NEAR(SecondsUntilShown("Step2"), 0.5, 0.02);
  EXPECT_EQ(Panels(), "Step2 BlackScene");

  Touch(kJumpButton, true);
  Touch(kJumpButton, false);
  Steps(90);
  EXPECT_EQ(Panels(), "Step2 BlackScene") << "a jump does not skip the switch";

  Press(Key::Tab);  // the key presses the copy
  EXPECT_EQ(level().controlCharacter.get(), level().red.get()) << "the level's own handler switched";
  EXPECT_EQ(Panels(), "");
  EXPECT_NEAR(SecondsUntilShown("Step3"), 1.0, 0.05);
  EXPECT_EQ(Panels(), "Step3 BlackScene");

  Touch(kJumpButton, true);
  EXPECT_EQ(Panels(), "");
  Touch(kJumpButton, false);
  EXPECT_NEAR(SecondsUntilShown("Step4"), 1.3, 0.05);
  EXPECT_EQ(Panels(), "Step4 BlackScene");
  EXPECT_EQ(SavedStep(), 1);

  level().OpenGate("Red");
  EXPECT_EQ(UserDataController::GetTutorialStep(), 2);
  EXPECT_EQ(SavedStep(), 2);
  EXPECT_EQ(Panels(), "");
  level().OpenGate("Red");
  EXPECT_EQ(SavedStep(), 2) << "red's exit again does not skip the next lesson";
}

TEST_F(TutorialGamePlayTest, AtAnyOtherStepTheLessonRemovesItselfAndTheRealControlsStay) {
  for (const int step : {0, 2, 4}) {
    SCOPED_TRACE(step);
    StandAtStep(step);
    OpenLevel(1, 1);
    EXPECT_FALSE(Shown("Tutorial"));
    EXPECT_EQ(Panels(), "");
    for (const char* real : {"MoveLeft", "MoveRight", "Jump", "ChangeTarget", "PauseButton", "LookArea"})
      EXPECT_TRUE(Shown(real)) << real;
    level().OpenGate("Blue");
    level().OpenGate("Red");
    EXPECT_EQ(UserDataController::GetTutorialStep(), step);
  }
}

TEST_F(TutorialGamePlayTest, WithThePauseButtonHiddenTheBackKeyStillPausesTheLevel) {
  StandAtStep(1);
  OpenLevel(1, 1);
  ASSERT_FALSE(Shown("PauseButton"));
  Press(Key::Escape);
  Steps(kOpenFrames);
  EXPECT_EQ(level().gameState(), GameState::Pause);
}

TEST_F(TutorialGamePlayTest, TheCopyOfTheMoveButtonRollsTheBallFrameForFrameAsTheRealOne) {
  OpenLevel(1, 1);  // step 0: the real button
  const std::vector<float> real = HoldRight(60);
  StandAtStep(1);
  OpenLevel(1, 1);
  ASSERT_TRUE(Shown("FakeRight"));
  const std::vector<float> copy = HoldRight(60);
  EXPECT_EQ(copy, real);
  EXPECT_GT(real.back(), real.front());
}

}  // namespace
}  // namespace popups_test
