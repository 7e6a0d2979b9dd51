// The look-around lesson of level 4 and the switch lesson of level 7, in the
// real level files.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LessonFixture.h"
#include "characters/CharacterController.h"
#include "level_elements/switches/StandUpSwitch.h"
#include "platform/input/InputSystem.h"
#include "platform/object/GameObject.h"
#include "platform/services/ManualClock.h"
#include "platform/storage/DateTime.h"
#include "platform/storage/SaveStore.h"
#include "platform/ui/Button.h"
#include "player/UserInfo.h"
#include "tutorial/TutorialLevel7.h"

namespace popups_test {
namespace {

using engine::InputEvent;

// Both lessons are opened in their level files at chosen tutorial steps, then played through the
// copied controls. The tests follow three things together: which lesson objects show, whether the
// copy moves the real camera or switches the real ball, and the tutorial step, in memory and as
// saved. A lesson may raise the step only from its own value, 2 in level 4 and 3 in level 7; from
// any other value it must leave the step alone.
constexpr engine::Vec2 kLookCopy{640.0f, 400.0f};  // the middle of the look control's copy
class TutorialLevel4Test : public LessonFixture {
 protected:
  float CameraX() { return Find("Main Camera")->transform().position().x; }
};

// Shown at every start; a drag on the copy looks around; only the lesson's own
// step moves on at the release.
TEST_F(TutorialLevel4Test, EveryStartShowsTheLessonAndTheReleaseFinishesOnlyItsOwnStep) {
  // Only the first row moves on, from 2 to 3. The others guard against a release that adds one to
  // whatever step is stored.
  const struct {
    int step;
    int after;
  } cases[] = {{2, 3}, {0, 0}, {3, 3}, {4, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    FreshRecord();
    StandAtStep(c.step);
    OpenLevel(4, 4);
    EXPECT_TRUE(Shown("LookLesson"));
    EXPECT_TRUE(Shown("BlackScene"));

    const float before = CameraX();
    Touch(kLookCopy, true);
    EXPECT_FALSE(Shown("BlackScene")) << "touching the copy lifts the overlay";
    // The finger goes from x 640 to 840 in moves of 10, all queued before the next frame is
    // stepped.
    for (int i = 1; i <= 20; ++i) Push(InputEvent::PointerMove(kLessonFinger, kLookCopy + engine::Vec2{10.0f * i, 0.0f}));
    Steps(30);
    EXPECT_NE(CameraX(), before) << "the copy drives the real look control";
    EXPECT_TRUE(Shown("LookLesson"));
    EXPECT_EQ(UserDataController::GetTutorialStep(), c.step);

    // Lifted where the drag ended, at x 840. The lesson goes away in every case, even where the
    // step stays.
    Touch(kLookCopy + engine::Vec2{200.0f, 0.0f}, false);
    EXPECT_FALSE(Shown("Tutorial"));
    EXPECT_EQ(UserDataController::GetTutorialStep(), c.after);
    EXPECT_EQ(SavedStep(), c.after);
  }
}

// HoldPlateA raises the plate's event directly, so no ball has to be rolled there and a test can
// repeat it at will.
class TutorialLevel7Test : public LessonFixture {
 protected:
  // A ball stands on plate A, which the scene binds to the lesson's appearance.
  void HoldPlateA() { Find("plateA")->GetComponent<StandUpSwitch>()->switchOn.Invoke(); }
};

TEST_F(TutorialLevel7Test, AtStepThreeTheCopyOfTheSwitchSwitchesFinishesTheStepAndEndsTheLesson) {
  StandAtStep(3);
  OpenLevel(7, 7);
  EXPECT_FALSE(Shown("SwitchLesson")) << "waits for the plate";
  HoldPlateA();
  ASSERT_TRUE(Shown("SwitchLesson"));
  // Blue must be in control first, or finding red there after the press would prove nothing.
  ASSERT_EQ(level().controlCharacter.get(), level().blue.get());

  Find("FakeSwitch")->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(level().controlCharacter.get(), level().red.get()) << "the real button's handler switched";
  EXPECT_EQ(UserDataController::GetTutorialStep(), 4);
  EXPECT_EQ(SavedStep(), 4);
  EXPECT_FALSE(Shown("Tutorial"));
  HoldPlateA();
  EXPECT_FALSE(Shown("SwitchLesson")) << "the lesson is over for the rest of the level";
}

TEST_F(TutorialLevel7Test, AtAnyOtherStepTheLessonNeverShowsAndTheKeySwitchesAsEver) {
  for (const int step : {0, 2, 4}) {
    SCOPED_TRACE(step);
    FreshRecord();
    StandAtStep(step);
    OpenLevel(7, 7);
    EXPECT_FALSE(Shown("Tutorial"));
    HoldPlateA();
    EXPECT_FALSE(Shown("SwitchLesson"));
    // Noted just before the key, so the check asks only for a change of ball, whichever one had
    // control.
    CharacterController* before = level().controlCharacter.get();
    Press(engine::Key::Tab);
    EXPECT_NE(level().controlCharacter.get(), before);
    EXPECT_EQ(UserDataController::GetTutorialStep(), step);
  }
}

}  // namespace
}  // namespace popups_test
