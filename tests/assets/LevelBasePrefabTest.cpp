// The prefabs every level scene is built from (LevelBase, the balls, the
// backdrop and the effects), checked on their own and in a level file of the
// shape the level files have (data/scenes/Level 4.json: prefabs/, skeletons/
// and data/ there are links to the game's assets), played through the keys.
// Levels 1-3 there are links to Level 4, so that Level 4 is a shipped level
// (the unbroken run from Level 1) and its replay reloads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "camera/CameraPlacement.h"
#include "characters/CharacterController.h"
#include "game/GameRegistration.h"
#include "level/GamePlayController.h"
#include "level/TouchControls.h"
#include "ui/widgets/CustomButton.h"
#include "platform/app/PlatformComponents.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioListener.h"
#include "platform/data/Instantiate.h"
#include "platform/data/Prefab.h"
#include "platform/input/InputSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Config.h"
#include "player/UserDataController.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/popups/GamePlayPopupController.h"
#include "support/BackKeySources.h"
#include "support/TestPaths.h"

namespace {

using engine::InputEvent;
using engine::Key;

void RegisterAll() {
  engine::RegisterPlatformComponents();
  RegisterGameComponents();
}

TEST(LevelBasePrefabs, EveryPrefabOfTheLevelBaseAndTheBallsBinds) {
  RegisterAll();
  engine::Engine engine;
  for (const char* name : {"LevelBase", "ForestBackdrop", "Ball", "RedBall", "BlueBall", "Landed", "DustLeft",
                           "DustRight", "DieBurst", "CoinLabel"}) {
    SCOPED_TRACE(name);
    std::string error;
    const engine::data::Prefab* prefab = engine.assets().LoadPrefab(name, error);
    ASSERT_NE(prefab, nullptr) << error;
    EXPECT_TRUE(engine::data::CheckPrefab(*prefab, engine, error)) << error;
  }
}

// "Level 4" from the fixture folder, started and settled on its floor.
struct LevelScene : ::testing::Test {
  engine::Engine engine{Options()};
  GamePlayController* level = nullptr;

  static engine::EngineOptions Options() {
    RegisterAll();
    engine::EngineOptions options;
    options.assetRoot = ((TestsDir() / "assets") / "data").string();
    return options;
  }

  void SetUp() override {
    Config::Reset();
    UserDataController::Reset();
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Level 4")) << engine.scenes().lastError();
    engine.StepFrames(30);  // started; the balls have landed
    level = GamePlayController::Instance();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->red && level->blue);
    ASSERT_EQ(level->controlCharacter, level->blue);
  }
  void TearDown() override {
    UserDataController::Reset();
    Config::Reset();
  }

  CharacterController& red() { return *level->red; }
  CharacterController& blue() { return *level->blue; }
  static float X(const CharacterController& ball) { return ball.transform().position().x; }
  engine::Vec3 cameraPosition() { return camera::FindRig(engine.scenes().activeScene())->transform().position(); }
  const engine::Transform* cameraTarget() {
    auto rig = camera::FindRig(engine.scenes().activeScene());
    return rig && !rig->targets.empty() ? rig->targets.front().transform.get() : nullptr;
  }
  int Roots(const char* name, bool activeOnly = false) {
    int count = 0;
    for (engine::GameObject* go : engine.scenes().activeScene().RootObjects())
      if (go->name == name && !go->IsDestroying() && (!activeOnly || go->activeSelf())) ++count;
    return count;
  }
  engine::GameObject* Root(const char* name) {
    for (engine::GameObject* go : engine.scenes().activeScene().RootObjects())
      if (go->name == name) return go;
    return nullptr;
  }
  static bool Selected(const CharacterController& ball) {
    return ball.selected->selected->activeSelf() && ball.selected->particle->activeSelf() &&
           ball.selected->audio->enabled();
  }
  static bool Unselected(const CharacterController& ball) {
    return !ball.selected->selected->activeSelf() && !ball.selected->particle->activeSelf() &&
           !ball.selected->audio->enabled();
  }
  // A key pressed and let go a frame later, as a player taps it.
  void Tap(Key key) {
    Hold(key, true);
    Hold(key, false);
  }
  void Hold(Key key, bool down) {
    engine::Input(engine).Push(InputEvent::KeyChange(key, down));
    engine.Step();
  }
};

TEST_F(LevelScene, ReadsItsNumberFromTheSceneNameAndStartsOnTheBlueBall) {
  EXPECT_EQ(level->level, 4);
  ASSERT_TRUE(level->levelText);
  EXPECT_EQ(level->levelText->text, "Level 4");
  EXPECT_EQ(level->gameState(), GameState::Playing);

  EXPECT_EQ(red().gameObject().tag, "Red");
  EXPECT_EQ(blue().gameObject().tag, "Blue");
  EXPECT_EQ(red().gameObject().layer, 1);
  // Each ball wears the selected skin in its own colourway and mark.
  const std::string skin = UserDataController::GetSelectedSkin();
  EXPECT_EQ(red().animation->animation->skeleton()->skin()->name, skin + "_1");
  EXPECT_EQ(blue().animation->animation->skeleton()->skin()->name, skin + "_2");
  // Only the ball under control is marked and hears the scene.
  EXPECT_TRUE(Selected(blue()));
  EXPECT_TRUE(Unselected(red()));
  EXPECT_EQ(level->imgChangeCharacter->sprite.name(), "ball_blue");
  EXPECT_FALSE(red().healthPoint->dieEffect->activeSelf()) << "the burst waits for a death";
  EXPECT_FALSE(red().magnetic->magnetic->activeSelf()) << "the magnet field waits for the power-up";

  // Standing on the floor (top at 0), with the camera on the blue ball.
  EXPECT_NEAR(blue().transform().position().y, 0.5f, 0.02f);
  EXPECT_FALSE(blue().IsJumping());
  EXPECT_EQ(cameraTarget(), &blue().transform());
  EXPECT_NEAR(cameraPosition().x, X(blue()), 0.05f);
  EXPECT_FLOAT_EQ(cameraPosition().z, -10.0f);
}

// Landscape phones of other shapes and a 4:3 tablet: every control stays in its
// corner, whole on the screen, as big against the screen's height as on the
// 1280 x 720 reference, and no two controls overlap.
TEST_F(LevelScene, TheControlsKeepTheirCornersAtEveryScreenSize) {
  struct Control {
    const char* name;
    bool left, top;
  };
  const Control controls[] = {{"MoveLeft", true, false}, {"MoveRight", true, false}, {"Jump", false, false},
                              {"ChangeTarget", false, false}, {"PauseButton", false, true}, {"LevelName", true, true}};
  struct Screen {
    int width, height;
  };
  for (const Screen screen : {Screen{1280, 720}, Screen{2400, 1080}, Screen{2778, 1284}, Screen{1024, 768}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    engine::Input(engine).Push(InputEvent::ScreenSize(screen.width, screen.height));
    engine.StepFrames(2);
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    std::vector<std::pair<engine::Vec2, engine::Vec2>> boxes;
    for (const Control& c : controls) {
      SCOPED_TRACE(c.name);
      engine::GameObject* go = engine.scenes().activeScene().Find(c.name);
      ASSERT_NE(go, nullptr);
      const auto* rect = go->GetComponent<engine::ui::RectTransform>();
      ASSERT_NE(rect, nullptr);
      engine::Vec2 corners[4];
      rect->GetScreenCorners(corners);
      const engine::Vec2 lo{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)};
      const engine::Vec2 hi{std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
      EXPECT_GE(lo.x, 0.0f);
      EXPECT_GE(lo.y, 0.0f);
      EXPECT_LE(hi.x, w);
      EXPECT_LE(hi.y, h);
      const engine::Vec2 centre = rect->ScreenCenter();
      EXPECT_EQ(centre.x < w * 0.5f, c.left);
      EXPECT_EQ(centre.y < h * 0.5f, c.top) << "screen y points down";
      if (std::string(c.name) == "Jump") {
        EXPECT_NEAR((hi.y - lo.y) / h, 128.0f / 720.0f, 0.01f) << "thumb-sized: 128 of the 720 units at any screen";
      }
      for (const auto& [otherLo, otherHi] : boxes)
        EXPECT_FALSE(lo.x < otherHi.x && otherLo.x < hi.x && lo.y < otherHi.y && otherLo.y < hi.y) << "overlaps";
      boxes.emplace_back(lo, hi);
    }
  }
}

// Every window shape keeps the pads at their share of the screen's short side
// (128 of 720), the band the camera counts as covered with them, and the pads
// in their corners.
TEST_F(LevelScene, TheTouchControlsKeepTheirSizeAgainstTheShortSideAtEveryShape) {
  auto* controls = engine.scenes().activeScene().FindObjectOfType<TouchControls>();
  ASSERT_TRUE(controls && controls->rig && controls->shown());
  struct Size {
    int width, height;
  };
  for (const Size s : {Size{1280, 720}, Size{800, 600}, Size{2560, 1080}, Size{320, 180}, Size{1000, 1000}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    engine::Input(engine).Push(InputEvent::ScreenSize(s.width, s.height));
    engine.StepFrames(2);
    const float shortSide = static_cast<float>(std::min(s.width, s.height));
    engine::Vec2 c[4];
    level->moveLeft->GetComponent<engine::ui::RectTransform>()->GetScreenCorners(c);
    EXPECT_NEAR(c[1].x - c[0].x, shortSide * 128.0f / 720.0f, 0.5f);
    EXPECT_NEAR(c[0].x, shortSide * 24.0f / 720.0f, 0.5f) << "in its corner";
    EXPECT_NEAR(c[0].y, static_cast<float>(s.height) - shortSide * 24.0f / 720.0f, 0.5f);
    level->jump->GetComponent<engine::ui::RectTransform>()->GetScreenCorners(c);
    EXPECT_NEAR(c[1].x, static_cast<float>(s.width) - shortSide * 24.0f / 720.0f, 0.5f);
    EXPECT_NEAR(controls->rig->bottomCover, 152.0f / 720.0f * shortSide / static_cast<float>(s.height), 1e-3f);
  }
}

// The touch controls fade out at the first key or pad press and come back at
// the first touch; while they show, the camera rig counts their band (24 +
// 128 of the 720 units) as covered, and the key still works the hidden button.
TEST_F(LevelScene, TheTouchControlsHideAfterAKeyOrAPadAndShowAtATouch) {
  auto* controls = engine.scenes().activeScene().FindObjectOfType<TouchControls>();
  ASSERT_NE(controls, nullptr);
  ASSERT_TRUE(controls->group && controls->rig);
  const auto alpha = [&] { return controls->group->alpha; };
  EXPECT_TRUE(controls->shown());
  EXPECT_FLOAT_EQ(alpha(), 0.8f);
  EXPECT_NEAR(controls->rig->bottomCover, 152.0f / 720.0f, 1e-3f);

  const float blueStart = X(blue());
  Hold(Key::Right, true);
  engine.StepFrames(20);
  EXPECT_FALSE(controls->shown());
  EXPECT_FLOAT_EQ(alpha(), 0.0f) << "faded out in 0.2 s";
  EXPECT_FLOAT_EQ(controls->rig->bottomCover, 0.0f);
  Hold(Key::Right, false);
  EXPECT_GT(X(blue()), blueStart + 1.0f) << "the key still rolls the ball";

  engine::Input(engine).Push(InputEvent::PointerDown(1, {640, 200}));
  engine.StepFrames(20);
  engine::Input(engine).Push(InputEvent::PointerUp(1, {640, 200}));
  engine.Step();
  EXPECT_TRUE(controls->shown());
  EXPECT_FLOAT_EQ(alpha(), 0.8f);

  engine::Input(engine).Push(InputEvent::PadButtonChange(0, engine::GamepadButton::West, true));
  engine.StepFrames(20);
  EXPECT_FALSE(controls->shown()) << "a pad button hides them too";
  // A finger on a hidden button both presses it and shows them again.
  const engine::Vec2 left = level->moveLeft->GetComponent<engine::ui::RectTransform>()->ScreenCenter();
  engine::Input(engine).Push(InputEvent::PointerDown(2, left));
  engine.StepFrames(20);
  EXPECT_TRUE(controls->shown());
  EXPECT_EQ(level->controlCharacter->movement->moveDirection, MoveDirection::Left) << "the hidden button took the touch";
}

TEST_F(LevelScene, RightMovesTheBallUnderControlAndTabHandsControlToTheOther) {
  const float redStart = X(red()), blueStart = X(blue());
  Hold(Key::Right, true);
  engine.StepFrames(15);
  EXPECT_EQ(Roots("DustRight"), 1) << "the run-start dust puffs behind the ball";
  engine.StepFrames(45);
  Hold(Key::Right, false);
  EXPECT_GT(X(blue()), blueStart + 3.0f) << "a second of Right rolls the blue ball on";
  EXPECT_NEAR(X(red()), redStart, 0.01f);
  engine.StepFrames(180);  // brakes to a stop; the camera and its look-ahead settle
  EXPECT_NEAR(cameraPosition().x, X(blue()), 0.1f) << "the camera follows the blue ball";
  EXPECT_EQ(Roots("DustRight", true), 0) << "a played effect switches itself off";
  engine::GameObject* dust = Root("DustRight");

  // A fresh run start plays the same dust object again: run effects make no objects once made.
  Hold(Key::Right, true);
  engine.StepFrames(15);
  Hold(Key::Right, false);
  EXPECT_EQ(Roots("DustRight"), 1);
  EXPECT_EQ(Root("DustRight"), dust);
  ASSERT_TRUE(dust);
  EXPECT_TRUE(dust->activeSelf());
  EXPECT_NEAR(dust->transform().position().x, X(blue()), 1.5f) << "puffing where the ball is now";
  engine.StepFrames(180);

  Tap(Key::Tab);
  EXPECT_EQ(level->controlCharacter, level->red);
  EXPECT_TRUE(Selected(red()));
  EXPECT_TRUE(Unselected(blue()));
  EXPECT_EQ(cameraTarget(), &red().transform());
  EXPECT_EQ(level->imgChangeCharacter->sprite.name(), "ball_red");
  for (const auto& image : level->controlObject) EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 1}));

  const float blueStop = X(blue());
  Hold(Key::Right, true);
  engine.StepFrames(60);
  Hold(Key::Right, false);
  EXPECT_GT(X(red()), redStart + 3.0f) << "now Right rolls the red ball";
  EXPECT_NEAR(X(blue()), blueStop, 0.01f);
}

// Through the level's popup manager: the first Escape finds no popup open and
// goes on to the pause button; the second closes the pause popup, which
// resumes the level as it starts to fade out.
TEST_F(LevelScene, EscapePausesTheLevelAndEscapeAgainResumesIt) {
  GamePlayPopupController* popups = GamePlayPopupController::Instance();
  ASSERT_NE(popups, nullptr);
  ASSERT_TRUE(popups->pausePopup);
  engine::GameObject& pause = popups->pausePopup->gameObject();
  EXPECT_FALSE(pause.activeSelf());

  Tap(Key::Escape);
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_EQ(level->gameState(), GameState::Pause);
  EXPECT_TRUE(pause.activeSelf());
  EXPECT_EQ(popups->TopPopup(), popups->pausePopup.get());
  EXPECT_EQ(popups->pausePopup->GetSortingOrder(), 10) << "above the level's controls";
  const float x = X(blue());
  Hold(Key::Right, true);
  engine.StepFrames(30);
  Hold(Key::Right, false);
  EXPECT_FLOAT_EQ(X(blue()), x) << "nothing moves while paused";

  Tap(Key::Escape);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_EQ(level->gameState(), GameState::Playing);
  engine.StepFrames(30);
  EXPECT_FALSE(pause.activeSelf());
  EXPECT_EQ(popups->StackCount(), 0);
  EXPECT_EQ(level->gameState(), GameState::Playing) << "the second Escape closed the popup, it did not pause again";
}

// With no popup open the back key pauses the level when it is released, from
// every device; held down, the level plays on.
TEST_F(LevelScene, TheBackKeyPausesTheLevelInTheFrameOfItsRelease) {
  GamePlayPopupController* popups = GamePlayPopupController::Instance();
  ASSERT_NE(popups, nullptr);
  for (const BackKeySource& source : BackKeySources()) {
    SCOPED_TRACE(source.name);
    ASSERT_EQ(popups->StackCount(), 0);
    engine::Input(engine).Push(source.down);
    engine.StepFrames(45);
    EXPECT_EQ(level->gameState(), GameState::Playing) << "held: nothing happens";
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    engine::Input(engine).Push(source.up);
    engine.Step();
    EXPECT_EQ(level->gameState(), GameState::Pause) << "the release pauses";
    EXPECT_EQ(popups->TopPopup(), popups->pausePopup.get());

    engine::Input(engine).Push(source.down);
    engine.Step();
    EXPECT_EQ(level->gameState(), GameState::Pause) << "over the pause popup, held: nothing happens";
    engine::Input(engine).Push(source.up);
    engine.Step();
    EXPECT_EQ(level->gameState(), GameState::Playing) << "its release closes the popup";
    engine.StepFrames(31);
  }
}

// Paused again with the pad's Start while the pause popup still fades out:
// it is stacked once, and the next Escape resumes the level.
TEST_F(LevelScene, PausingAgainWhileThePausePopupClosesLeavesOneStackEntry) {
  GamePlayPopupController* popups = GamePlayPopupController::Instance();
  ASSERT_NE(popups, nullptr);
  engine::GameObject& pause = popups->pausePopup->gameObject();
  Tap(Key::Escape);
  engine.StepFrames(31);
  Tap(Key::Escape);
  engine.StepFrames(10);
  ASSERT_TRUE(popups->pausePopup->isClosing());
  for (bool down : {true, false}) {
    engine::Input(engine).Push(InputEvent::PadButtonChange(0, engine::GamepadButton::Start, down));
    engine.Step();
  }
  EXPECT_EQ(level->gameState(), GameState::Pause);
  EXPECT_EQ(popups->StackCount(), 1);
  engine.StepFrames(40);
  EXPECT_TRUE(pause.activeSelf());

  Tap(Key::Escape);
  EXPECT_EQ(level->gameState(), GameState::Playing);
  engine.StepFrames(31);
  EXPECT_FALSE(pause.activeSelf());
  EXPECT_EQ(popups->StackCount(), 0);
}

// The lose popup counts down over the frozen level; its replay then restarts it.
TEST_F(LevelScene, TheLosePopupsReplayRestartsTheLevel) {
  GamePlayPopupController* popups = GamePlayPopupController::Instance();
  ASSERT_NE(popups, nullptr);
  ASSERT_TRUE(popups->losePopup);
  const engine::Ref<GamePlayController> lost(level);
  engine.time().SetTimeScale(0.0f);  // as a loss leaves the level
  popups->ShowLosePopup();
  engine.StepFrames(31 + 4 * 60 + 2);  // opened, then 3, 2, 1, 0
  ASSERT_TRUE(popups->losePopup->replayButton->IsInteractable());
  popups->losePopup->replayButton->onClick.Invoke();
  engine.StepFrames(2);
  EXPECT_FALSE(lost) << "the lost level is gone";
  EXPECT_NE(GamePlayController::Instance(), nullptr);
  EXPECT_EQ(engine.scenes().activeScene().name(), "Level 4");
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

}  // namespace
