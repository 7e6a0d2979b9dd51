// The real menu scene file: its backdrop, balls, counters, start button, the
// win screen over it, and the free-heart offer with its notice and reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SceneFileFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CoinController.h"
#include "player/LifeController.h"
#include "platform/services/LocalAdNetwork.h"
#include "services/NetWorkHelper.h"
#include "ui/popups/MenuPopupController.h"

namespace scenes_test {
namespace {

// Checks the menu scene as a player meets it, reading pictures, texts, skins and popups back from
// the loaded objects. Each test prepares the saved record and any services first and loads "Menu"
// afterwards, because the scene picks its backdrop, counters and popups from what the record holds
// at that point. From then on time moves only through Frames, so every wait is a count of frames.
// The helpers find objects by name in the active scene. Levels are registered as recorded loads,
// so starting one appends its name to `loaded` and builds nothing.
class MenuSceneTest : public SceneFileFixture {
 protected:
  MenuSceneTest() { RecordLoadsOf({"Level 1", "Level 3", "Level 51"}); }
  // Invokes the click handler directly, with no pointer event, so nothing lying over the button
  // matters. The name must exist in the active scene, since Get returns null for an unknown one.
  void Press(const std::string& button) { Get<engine::ui::Button>(button)->onClick.Invoke(); }
  std::string Picture(const std::string& image) { return Get<engine::ui::Image>(image)->sprite.name(); }
  std::string Wears(const std::string& ball) {
    const auto* view = Get<engine::SkeletonGraphic>(ball);
    return view && view->skeleton() && view->skeleton()->skin() ? view->skeleton()->skin()->name : "<none>";
  }
};

TEST_F(MenuSceneTest, TheStartButtonLoadsTheCurrentLevelATenthOfASecondLater) {
  ReachLevel(3);
  ASSERT_TRUE(Load("Menu"));
  Press("Play");
  // At 60 frames a second, 5 frames are about 0.083 s and the 2 after them make about 0.117 s, so
  // the two checks stand on either side of the tenth.
  Frames(5);
  EXPECT_TRUE(loaded.empty());
  Frames(2);
  EXPECT_EQ(loaded, std::vector<std::string>{"Level 3"});
}

TEST_F(MenuSceneTest, TheFactoryBackdropAndGroundReplaceTheForestFromLevelFiftyOne) {
  const struct {
    int level;
    const char* background;
    const char* ground;
  } cases[] = {{50, "forest/background", "forest/ground"}, {51, "factory/background", "factory/ground"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // ReachLevel only moves forward, so each case starts again from a fresh record.
    UserDataController::Reset();
    ReachLevel(c.level);
    ASSERT_TRUE(Load("Menu"));
    EXPECT_EQ(Picture("Background"), c.background);
    EXPECT_EQ(Picture("Grade"), c.ground);
  }
}

TEST_F(MenuSceneTest, TheBallsWearTheSelectedSkinAndTheCountersShowTheRecord) {
  UserDataController::UpdateCoin(1234);
  ASSERT_TRUE(Load("Menu"));
  Frames(2);
  const std::string skin = UserDataController::GetSelectedSkin();
  EXPECT_EQ(Wears("Red"), skin + "_1");
  EXPECT_EQ(Wears("Blue"), skin + "_2");
  // The expected text comes from the record and not from the 1234 above, so the balance a fresh
  // player starts with does not matter.
  EXPECT_EQ(CoinController::Instance()->coinText->text, std::to_string(UserDataController::GetCurrentCoin()));
  EXPECT_EQ(LifeController::Instance()->totalLifeText->text, std::to_string(UserDataController::GetTotalLife()));
}

TEST_F(MenuSceneTest, AWinOpensTheWinPopupOverFadedBottomRightButtonsThatReturnWhenItCloses) {
  ReachLevel(3);
  UserDataController::SetLevelWin(3, 20);
  ASSERT_TRUE(Load("Menu"));
  MenuPopupController* popups = MenuPopupController::Instance();
  ASSERT_TRUE(popups->winPopup);
  EXPECT_TRUE(popups->winPopup->gameObject().activeSelf());
  EXPECT_EQ(popups->StackCount(), 1);
  Frames(40);
  EXPECT_FLOAT_EQ(Get<engine::ui::CanvasGroup>("BottomRight")->alpha, 0.0f);
  // The test itself never calls UpdateLevel after the win: the step from 3 to 4 and the cleared
  // win flag both come from opening the menu.
  EXPECT_EQ(UserDataController::GetCurrentLevel(), 4) << "the win popup counts the win";
  EXPECT_FALSE(UserDataController::IsLastLevelWin());

  popups->winPopup->Close();
  Frames(70);
  EXPECT_FLOAT_EQ(Get<engine::ui::CanvasGroup>("BottomRight")->alpha, 1.0f) << "and back once it closes";
}

// The win screen's fireworks draw above the menu's opaque background: the
// picture with the bursts in flight differs, where they are, from the same
// frame drawn without them.
TEST_F(MenuSceneTest, TheWinFireworksShowAboveTheMenusBackground) {
  ReachLevel(3);
  UserDataController::SetLevelWin(3, 20);
  ASSERT_TRUE(Load("Menu"));
  // Searches the scene again at each call, so the result holds just the bursts that have live
  // particles at that moment.
  const auto inFlight = [this] {
    std::vector<engine::ParticleSystem*> bursts;
    for (engine::ParticleSystem* p : engine.scenes().activeScene().FindObjectsOfType<engine::ParticleSystem>())
      if (p->gameObject().name == "Firework" && p->particleCount() > 0) bursts.push_back(p);
    return bursts;
  };
  // Gives up after 600 frames, so a win screen without fireworks fails at the assertion below and
  // does not hang.
  for (int i = 0; i < 600 && inFlight().size() < 2; ++i) Frames(1);
  ASSERT_GE(inFlight().size(), 2u);
  const auto shot = [this] {
    std::string error;
    std::optional<engine::Image> image = engine::Screenshot(engine, 1280, 720, error);
    EXPECT_TRUE(image) << error;
    // A failed screenshot still yields an image of the same size, which keeps the pixel loop below
    // within bounds.
    return image.value_or(engine::Image(1280, 720));
  };
  const engine::Image with = shot();
  // No frame is stepped between the two pictures, so nothing else has moved and any difference
  // belongs to the bursts.
  for (engine::ParticleSystem* burst : inFlight()) burst->SetEnabled(false);
  const engine::Image without = shot();
  int changed = 0;
  // Pixels are four bytes wide; the first three are compared and the fourth is ignored.
  for (size_t i = 0; i < with.pixels.size(); i += 4)
    if (!std::equal(&with.pixels[i], &with.pixels[i] + 3, &without.pixels[i])) ++changed;
  EXPECT_GT(changed, 100) << "the sparks are on screen";
}

// The three lives of a watched ad are paid once, whichever way the reward
// popup goes: its button or the back key, with more presses while it closes.
TEST_F(MenuSceneTest, AWatchedFreeHeartAdOffersThreeLivesThatTheRewardPopupPaysOnce) {
  InstallServices(true);
  const auto backKey = [this] {
    // Press and release fall in separate frames, so a later call counts as a new press.
    for (bool down : {true, false}) {
      engine::Input(engine).Push(engine::InputEvent::KeyChange(engine::Key::Escape, down));
      Frames(1);
    }
  };
  const auto button = [](PurchaseSuccessPopup& reward) { reward.closeButton->onClick.Invoke(); };
  const struct {
    const char* way;
    std::function<void(PurchaseSuccessPopup&)> close;
  } cases[] = {{"button", button}, {"back key", [&backKey](PurchaseSuccessPopup&) { backKey(); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    ASSERT_TRUE(Load("Menu"));
    const engine::LocalAdNetwork::Timings& t = engine::PlatformServices::Of(engine)->localAds().timings();
    // Waits until an ad is ready: timings adding up to 1.5 s give 90 frames, rounded to the
    // nearest, plus 2 to spare.
    Frames(static_cast<int>((t.initialize + t.fill) * 60.0 + 0.5) + 2);
    // Read anew in each case, because the record is not reset between them and the second starts
    // with the three lives of the first.
    const int64_t hearts = UserDataController::GetTotalLife();
    Press("FreeHeart");
    PurchaseSuccessPopup* reward = MenuPopupController::Instance()->purchaseSuccessPopup.get();
    ASSERT_TRUE(reward);
    // Up to 3600 frames, a minute at 60 a second, for the ad to run and the reward to open.
    for (int i = 0; i < 3600 && !reward->gameObject().activeSelf(); ++i) Frames(1);
    ASSERT_TRUE(reward->gameObject().activeSelf());
    EXPECT_EQ(reward->lifeValueText->text, "+3");
    EXPECT_EQ(UserDataController::GetTotalLife(), hearts) << "paid only when it closes";
    Frames(40);
    c.close(*reward);
    // Both ways of closing are tried again while the popup is still going away; a second payment
    // would show as more than three extra lives.
    backKey();
    button(*reward);
    Frames(40);
    EXPECT_FALSE(reward->gameObject().activeSelf());
    EXPECT_EQ(UserDataController::GetTotalLife(), hearts + 3);
  }
}

TEST_F(MenuSceneTest, OfflineTheFreeHeartButtonShowsNoConnectionInTheMenuNotice) {
  InstallServices(false);
  ASSERT_TRUE(Load("Menu"));
  Frames(2);
  const int64_t hearts = UserDataController::GetTotalLife();
  Press("FreeHeart");
  Frames(40);
  NotificationPopup* notice = MenuPopupController::Instance()->notificationPopup.get();
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->gameObject().activeSelf());
  EXPECT_EQ(notice->titleTxt->text, NetWorkHelper::kNoConnectionTitle);
  EXPECT_EQ(notice->descriptionTxt->text, NetWorkHelper::kNoConnectionText);
  EXPECT_EQ(UserDataController::GetTotalLife(), hearts);
  // No reward opens either, so being offline neither pays nor promises lives.
  EXPECT_FALSE(MenuPopupController::Instance()->purchaseSuccessPopup->gameObject().activeSelf());

  notice->closeButton->onClick.Invoke();
  Frames(40);
  EXPECT_FALSE(notice->gameObject().activeSelf());
  // The closed notice must also leave the stack, not merely become inactive.
  EXPECT_EQ(MenuPopupController::Instance()->StackCount(), 0);
}

}  // namespace
}  // namespace scenes_test
