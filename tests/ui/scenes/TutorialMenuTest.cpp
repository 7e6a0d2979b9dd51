// The menu lesson in the real menu scene: shown to a fresh player only, and
// either start button (the real one or the panel's copy) starts the level and
// finishes the step, once, in the saved record.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SceneFileFixture.h"
#include "platform/services/ManualClock.h"
#include "platform/storage/DateTime.h"
#include "platform/storage/SaveStore.h"
#include "platform/ui/Button.h"
#include "player/UserInfo.h"

namespace scenes_test {
namespace {

class TutorialMenuTest : public SceneFileFixture {
 protected:
  TutorialMenuTest() { RecordLoadsOf({"Level 1"}); }
  void Press(const std::string& button) { Get<engine::ui::Button>(button)->onClick.Invoke(); }
  static int SavedStep(engine::SaveStore& store) {
    const std::optional<UserInfo> saved = store.Load<UserInfo>(UserDataController::kSaveKey);
    return saved ? saved->tutorialStep : -1;
  }
  static void StandAtStep(int step) {
    while (UserDataController::GetTutorialStep() < step) UserDataController::SetFinishStep();
  }

  engine::ManualClock clock{*engine::DateTime::FromParts(2026, 12, 31, 12, 0)};
};

TEST_F(TutorialMenuTest, AFreshPlayerStartsTheLevelWithEitherButtonAndFinishesTheStepOnce) {
  for (const char* button : {"FakePlay", "Play"}) {
    SCOPED_TRACE(button);
    engine::SaveStore store;  // a fresh record
    UserDataController::Use(store, clock);
    loaded.clear();
    ASSERT_TRUE(Load("Menu"));
    Frames(1);
    ASSERT_NE(Find("Step1"), nullptr) << "the lesson panel shows";
    ASSERT_NE(Find("FakePlay"), nullptr);

    Press(button);
    EXPECT_EQ(UserDataController::GetTutorialStep(), 1);
    EXPECT_EQ(SavedStep(store), 1);
    // A second press before the level loads does not skip the next lesson.
    Press(button);
    EXPECT_EQ(SavedStep(store), 1);
    Frames(10);
    EXPECT_EQ(loaded, std::vector<std::string>{"Level 1"});
    UserDataController::Reset();
  }
}

TEST_F(TutorialMenuTest, ThePanelNeverShowsPastTheFirstStepAndPlayLeavesTheStep) {
  for (const int step : {1, 2, 4}) {
    SCOPED_TRACE(step);
    StandAtStep(step);
    loaded.clear();
    ASSERT_TRUE(Load("Menu"));
    Frames(1);
    EXPECT_EQ(Find("Tutorial"), nullptr) << "the lesson removed itself";
    EXPECT_EQ(Find("Step1"), nullptr);
    Press("Play");
    Frames(10);
    EXPECT_EQ(UserDataController::GetTutorialStep(), step);
    EXPECT_EQ(loaded, std::vector<std::string>{"Level 1"});
  }
}

}  // namespace
}  // namespace scenes_test
