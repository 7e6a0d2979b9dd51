// Every screen and popup of the game in every window shape: each button whole
// on the screen and none over another, read from the interface's rectangles.
// A popup added to the game gets its line in kScreens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "SceneFileFixture.h"
#include "level/GamePlayController.h"
#include "level/TouchControls.h"
#include "tutorial/TutorialLevel7.h"
#include "platform/input/InputSystem.h"
#include "support/ButtonLayout.h"
#include "ui/popups/GamePlayPopupController.h"
#include "ui/popups/MenuPopupController.h"

namespace scenes_test {
namespace {

using testsupport::WindowSize;

struct Screen {
  const char* name;
  const char* scene;
  // Opens the screen on the loaded scene; returns the object whose buttons make it.
  std::function<engine::GameObject*(engine::Engine&)> open;
  bool pressable = true;  // false: a notice that closes by itself
  // The player's tutorial step: 2 for a player at level 3, another to show a lesson.
  int tutorialStep = 2;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

MenuPopupController& Menu() { return *MenuPopupController::Instance(); }
GamePlayPopupController& Level() { return *GamePlayPopupController::Instance(); }
engine::GameObject* Named(engine::Engine& e, const char* name) { return e.scenes().activeScene().Find(name); }
template <class P>
engine::GameObject* Object(const engine::Ref<P>& popup) {
  return popup ? &popup->gameObject() : nullptr;
}

const std::vector<Screen> kScreens = {
    {"Menu", "Menu", [](engine::Engine& e) { return Named(e, "Canvas"); }},
    {"WinPopup", "Menu", [](engine::Engine&) { return Menu().ShowWinPopup(), Object(Menu().winPopup); }},
    {"CongratsPopup", "Menu", [](engine::Engine&) { return Menu().ShowCongratsPopup("19"), Object(Menu().congratsPopup); }},
    {"RatingPopup", "Menu", [](engine::Engine&) { return Menu().ShowRatingPopup(), Object(Menu().ratingPopup); }},
    {"NotEnoughCoinPopup", "Menu",
     [](engine::Engine&) { return Menu().ShowNotEnoughCoinPopup({}), Object(Menu().notEnoughCoinPopup); }},
    {"PurchaseSuccessPopup", "Menu",
     [](engine::Engine&) {
       return Menu().ShowPurchaseSuccess(PurchaseType::FreeLife, 3, {}), Object(Menu().purchaseSuccessPopup);
     }},
    {"PurchaseSuccessPopupWithDoubleValue", "Menu",
     [](engine::Engine&) {
       return Menu().ShowPurchaseSuccessDoubleValue(PurchaseType::FreeCoin, 50, {}),
              Object(Menu().purchaseSuccessPopupWithDoubleValue);
     }},
    {"NotificationPopup", "Menu",
     [](engine::Engine&) { return Menu().ShowNotification("Title", "A notice", {}), Object(Menu().notificationPopup); }},
    {"QuitPopup", "Menu", [](engine::Engine&) { return Menu().ShowQuitPopup(), Object(Menu().quitPopup); }},
    {"SkinPopup", "Menu", [](engine::Engine&) { return Menu().ShowSkinPopup(), Object(Menu().skinPopup); }},
    {"SkinExpiredPopup", "Menu", [](engine::Engine&) { return Menu().ShowSkinExpired(), Object(Menu().skinExpiredPopup); }},
    {"SpinPopup", "Menu", [](engine::Engine&) { return Menu().ShowSpinPopup(), Object(Menu().spinPopup); }},
    {"MissionPopup", "Menu", [](engine::Engine&) { return Menu().ShowMissionPopup(), Object(Menu().missionPopup); }},
    {"DailyGiftPopup", "Menu", [](engine::Engine&) { return Menu().ShowDailyGiftPopup(), Object(Menu().dailyGiftPopup); }},
    {"GiftPopup", "Menu", [](engine::Engine&) { return Menu().ShowGiftPopup(), Object(Menu().giftPopup); }},
    {"LevelHudWithTouchControls", "Level 3", [](engine::Engine& e) { return Named(e, "Interface"); }},
    {"PausePopup", "Level 3", [](engine::Engine&) { return Level().ShowPausePopup(), Object(Level().pausePopup); }},
    {"LosePopup", "Level 3", [](engine::Engine&) { return Level().ShowLosePopup(), Object(Level().losePopup); }},
    {"NotificationInGame", "Level 3",
     [](engine::Engine&) { return Level().ShowNotificationText("No ad"), Object(Level().notificationInGame); },
     false},
    {"HowToPlayPopup", "Level 3",
     [](engine::Engine&) { return Level().ShowHowToPlayPopup(), Object(Level().howToPlayPopup); }},
    // The lessons: their copies of the controls stand over the real ones, so each is a screen of its own.
    {"MenuLesson", "Menu", [](engine::Engine& e) { return Named(e, "Tutorial"); }, true, 0},
    {"FirstLevelLesson", "Level 1", [](engine::Engine& e) { return Named(e, "Tutorial"); }, true, 1},
    {"SwitchLesson", "Level 7",
     [](engine::Engine& e) {
       engine::GameObject* lesson = Named(e, "Tutorial");
       if (lesson) lesson->GetComponent<TutorialLevel7>()->ActiveTutorial();
       return lesson;
     },
     true, 3},
};

class ScreenLayoutTest : public SceneFileFixture, public ::testing::WithParamInterface<std::tuple<Screen, WindowSize>> {
 protected:
  static constexpr int kOpenFrames = 40;  // every opening animation and the frame it waits for

  void SetUp() override {
    InstallServices(true);
    ReachLevel(3);
    while (UserDataController::GetTutorialStep() < std::get<0>(GetParam()).tutorialStep)
      UserDataController::SetFinishStep();
  }
  // A finger on the screen: the level shows its touch controls.
  void Touch() {
    const engine::Vec2 top{10.0f, 10.0f};
    engine::Input(engine).Push(engine::InputEvent::PointerDown(1, top));
    engine::Input(engine).Push(engine::InputEvent::PointerUp(1, top));
  }
};

TEST_P(ScreenLayoutTest, EveryButtonIsWholeOnTheScreenAndNoneOverlaps) {
  const auto& [screen, window] = GetParam();
  testsupport::ShowInWindow(engine, window);
  ASSERT_TRUE(Load(screen.scene));
  Touch();
  Frames(2);
  engine::GameObject* root = screen.open(engine);
  ASSERT_NE(root, nullptr) << "the scene has no " << screen.name;
  Frames(kOpenFrames);
  ASSERT_TRUE(root->activeInHierarchy());
  EXPECT_EQ(!testsupport::ButtonBoxes(*root).empty(), screen.pressable) << "the buttons of the screen are found";
  for (const std::string& fault : testsupport::ButtonLayoutFaults(engine, *root)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(AllScreens, ScreenLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(testsupport::kWindowSizes)),
                         [](const auto& info) {
                           const WindowSize& w = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) + "_" + std::to_string(w.width) + "x" +
                                  std::to_string(w.height);
                         });

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

// The touch band is fitted once and kept while the screen stays as it is; a
// window that changes shape afterwards must still get a band fitted to it.
class TouchBandRefitTest : public SceneFileFixture {};

TEST_F(TouchBandRefitTest, TheBandIsFittedAgainWhenTheWindowChangesShape) {
  const std::vector<std::pair<WindowSize, WindowSize>> changes = {
      {{1280, 720}, {800, 600}}, {{800, 600}, {2560, 1080}}, {{1920, 1080}, {600, 1000}}};
  InstallServices(true);
  ReachLevel(3);
  for (const auto& [from, to] : changes) {
    SCOPED_TRACE(std::to_string(to.width) + "x" + std::to_string(to.height));
    testsupport::ShowInWindow(engine, from);
    ASSERT_TRUE(Load("Level 3"));
    Frames(2);
    testsupport::ShowInWindow(engine, to);
    Frames(2);
    const auto* controls = engine.scenes().activeScene().FindObjectOfType<TouchControls>();
    ASSERT_NE(controls, nullptr);
    EXPECT_FLOAT_EQ(controls->transform().localScale().x, controls->SizeFactor());
    const auto* rect = controls->GetComponent<engine::ui::RectTransform>();
    // Scaled by the factor, the object covers its parent exactly.
    const engine::Vec2 covered = (rect->ParentSize() + rect->sizeDelta()) * controls->SizeFactor();
    EXPECT_NEAR(covered.x, rect->ParentSize().x, 0.01f);
    EXPECT_NEAR(covered.y, rect->ParentSize().y, 0.01f);
    engine::GameObject* hud = engine.scenes().activeScene().Find("Interface");
    ASSERT_NE(hud, nullptr);
    for (const std::string& fault : testsupport::ButtonLayoutFaults(engine, *hud)) ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace scenes_test
