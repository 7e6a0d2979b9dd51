// The lose screen of a real level, lost by a death with no life left: its
// countdown over the frozen level and its three ways out.
#include "ui/popups/LosePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "characters/CharacterController.h"
#include "characters/CharacterHealthPoint.h"
#include "platform/input/InputSystem.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace popups_test {
namespace {

// Loses a real level and keeps a pointer to its lose popup. Lose must run before anything that
// reads that pointer, and again after a scene change, because the popup belongs to the loaded
// level.
class LosePopupTest : public GameSceneFixture {
 protected:
  // Level 3 lost: the ball under control died with no life left.
  LosePopup& Lose() {
    OpenLevel(3, 3);
    // Set before the damage, so that the death finds no life to spend and leads to the lose
    // screen.
    Lives(0);
    level().controlCharacter->Damage({}, {}, 1);
    lose = popups().losePopup.get();
    // StepUntil returns -1 on a timeout, so a result above 0 means the popup appeared within 600
    // frames, or ten seconds.
    EXPECT_GT(StepUntil([this] { return lose->gameObject().activeSelf(); }, 600), 0);
    return *lose;
  }
  engine::ui::Image& ReplayImage() { return *lose->replayButton->GetComponent<engine::ui::Image>(); }

  LosePopup* lose = nullptr;
};

TEST_F(LosePopupTest, CountsThreeTwoOneZeroOneSecondEachOverTheFrozenLevelThenOffersTheReplay) {
  Lose();
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_EQ(lose->addLifeText->text, "+" + std::to_string(Config::REWARDED_FREE_LIFE));
  EXPECT_FALSE(lose->replayButton->IsInteractable());
  EXPECT_FLOAT_EQ(ReplayImage().color.a, 0.5f);
  EXPECT_FLOAT_EQ(lose->loseObject->alpha, 0.0f);

  // Blanked so that text already on the label is not taken for the first number; the loop skips
  // empty text.
  lose->countDownText->SetText("");  // the countdown starts once the popup has opened
  std::vector<std::string> shown;
  std::vector<int> at;
  int frame = 0;
  while (!lose->replayButton->IsInteractable() && frame < 600) {
    Steps(1);
    ++frame;
    const std::string& text = lose->countDownText->text;
    // Notes a text only when it changes, so 60 frames of "3" give one entry with the frame it
    // first appeared.
    if (!text.empty() && (shown.empty() || shown.back() != text)) {
      shown.push_back(text);
      at.push_back(frame);
    }
  }
  // Must be fatal: the lines below call at.back(), which needs a non-empty list.
  ASSERT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
  for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 60) << "one unscaled second each";
  // If "3" appears at frame f, "0" follows at f + 180 and the replay opens at f + 240.
  EXPECT_EQ(frame - at.back(), 60) << "the replay after the 0 has stood its second";
  EXPECT_EQ(engine.time().timeScale(), 0.0f);

  // Time is still frozen, so the fades over these 30 frames must run on unscaled time.
  Steps(30);
  EXPECT_FLOAT_EQ(lose->countTimeObject->alpha, 0.0f);
  EXPECT_FLOAT_EQ(lose->loseObject->alpha, 1.0f);
  EXPECT_FLOAT_EQ(ReplayImage().color.a, 1.0f);
}

TEST_F(LosePopupTest, TheAdDuringTheCountdownAddsLivesRevivesTheBallAndClosesThePopup) {
  Lose();
  // The reference is taken before the ad and read after it: the same ball must come back to life,
  // not a replacement.
  CharacterController& ball = *level().controlCharacter;
  ASSERT_TRUE(ball.healthPoint->IsDie());
  lose->addLifeButton->onClick.Invoke();
  ASSERT_GT(StepUntil([this] { return engine.time().timeScale() == 1.0f; }), 0) << "the reward arrived";
  EXPECT_EQ(UserDataController::GetTotalLife(), Config::REWARDED_FREE_LIFE);
  EXPECT_GT(StepUntil([this] { return level().gameState() == GameState::Playing; }), 0) << "after the spawn effect";
  EXPECT_FALSE(ball.healthPoint->IsDie());
  Steps(kOpenFrames);
  EXPECT_FALSE(lose->gameObject().activeSelf());
  EXPECT_EQ(popups().StackCount(), 0);
  EXPECT_EQ(SceneName(), "Level 3") << "the same level goes on";
  EXPECT_EQ(Reported("Rewarded_LosePopup_AddHeart_F"), 1);
}

// Both leave a running level behind: the next scene starts unfrozen.
TEST_F(LosePopupTest, ReplayReloadsTheLevelAndHomeGoesToTheMenu) {
  // Pointers to members, not to buttons: each round loads the level anew, and the member is looked
  // up in that round's popup. A null one selects the back key.
  const struct {
    const char* way;
    engine::Ref<engine::ui::Button> LosePopup::*button;
    const char* scene;
  } cases[] = {{"replay", &LosePopup::replayButton, "Level 3"},
               {"home", &LosePopup::closeButton, "Menu"},
               {"back key", nullptr, "Menu"}};  // as home: closing alone would leave the level frozen
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    Lose();
    // Even home and the back key wait for the countdown. Its 4 x 60 = 240 frames and the opening's
    // 31 fit within the default limit of 400.
    ASSERT_GT(StepUntil([this] { return lose->replayButton->IsInteractable(); }), 0);
    // Tells when the old level is gone. The scene name cannot, as a replay goes from Level 3 to
    // Level 3.
    const engine::Ref<GamePlayController> lost(level());
    if (c.button) {
      (lose->*c.button)->onClick.Invoke();
    } else {
      engine::Input(engine).Push(engine::InputEvent::KeyChange(engine::Key::Escape, true));
      engine.Step();
      // Released again so that the key is not still held down afterwards.
      engine::Input(engine).Push(engine::InputEvent::KeyChange(engine::Key::Escape, false));
    }
    EXPECT_GT(StepUntil([&lost] { return !lost; }, 20), 0);
    EXPECT_EQ(SceneName(), c.scene);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
  }
}

}  // namespace
}  // namespace popups_test
