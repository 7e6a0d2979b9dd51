// Level 7's plate shows the bridge coming out in a cut-scene; what the player
// does meanwhile must not keep it from ending.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraPlacement.h"
#include "characters/CharacterController.h"
#include "level_elements/switches/StandUpSwitch.h"
#include "platform/camera_rig/CameraFollow.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "ui/popups/GameSceneFixture.h"
#include "ui/popups/PausePopup.h"

namespace popups_test {
namespace {

// Both checks pair the game state with the time scale, so a half-restored level, such as Playing
// at scale 0, counts as neither frozen nor released.
class LevelCutSceneTest : public GameSceneFixture {
 protected:
  bool Frozen() { return level().gameState() == GameState::Pause && engine.time().timeScale() == 0.0f; }
  bool Released() { return level().gameState() == GameState::Playing && engine.time().timeScale() == 1.0f; }
};

TEST_F(LevelCutSceneTest, APauseAndASwitchChangeDuringLevelSevensCutSceneEndWithTheCameraBackOnTheBall) {
  OpenLevel(7, 7);
  CharacterController& ball = *level().controlCharacter;
  engine::Scene& scene = engine.scenes().activeScene();
  auto* plate = scene.Find("plateA")->GetComponent<StandUpSwitch>();
  ASSERT_NE(plate, nullptr);
  const engine::Ref<engine::CameraFollow> rig = camera::FindRig(scene);

  ball.transform().SetPosition({19.5f, 0.5f, 0.0f});  // onto the plate
  ASSERT_GT(StepUntil([&] { return Frozen(); }, 10), 0);
  // Sixty frames put the pause in the middle of the cut-scene. The rig's Manual mode is what tells
  // a cut-scene from a plain pause, since Frozen() looks at state and time scale alone.
  Steps(60);
  ASSERT_EQ(rig->updateMode, engine::CameraUpdateMode::Manual) << "the cut-scene has the camera";

  level().pauseButton->onClick.Invoke();
  Steps(kOpenFrames + 30);
  popups().pausePopup->continueButton->onClick.Invoke();
  Steps(kOpenFrames);
  // Continuing must bring back the frozen level, not Playing at scale 1, because the cut-scene
  // still has to finish.
  EXPECT_TRUE(Frozen()) << "going on resumes into the cut-scene";
  // The switch is turned off by a direct call while the ball stays where it was put, so the change
  // lands inside the running cut-scene.
  plate->SwitchOff(engine::Ref<engine::Transform>(ball.transform()));

  // Waits for the level and the rig together: a released level whose rig is still Manual would
  // leave the camera stuck.
  ASSERT_GT(StepUntil([&] { return Released() && rig->updateMode == engine::CameraUpdateMode::PhysicsStep; }, 900), 0)
      << "the cut-scene ended and gave the level back";
  ASSERT_FALSE(rig->targets.empty());
  EXPECT_EQ(rig->targets.front().transform.get(), &ball.transform());
  Steps(60);
  EXPECT_LT(std::abs(rig->transform().position().x - ball.transform().position().x), 0.5f) << "the camera is on the ball";
}

// The look-around drag would pull the camera off the cut-scene's glide and
// hand it back to the rig half-way.
TEST_F(LevelCutSceneTest, LookingAroundIsRefusedDuringTheCutSceneAndWorksAgainAfterIt) {
  OpenLevel(7, 7);
  CharacterController& ball = *level().controlCharacter;
  engine::Scene& scene = engine.scenes().activeScene();
  const engine::Ref<engine::CameraFollow> rig = camera::FindRig(scene);
  auto* lens = rig->GetComponent<engine::Camera>();
  engine::ui::Joystick& stick = *level().joyStick;
  // Taken before the ball reaches the plate, so a later exact match proves the drag left the zoom
  // untouched.
  const float size = lens->orthographicSize;
  // Plays a whole gesture through the stick's own events: press, twenty frames held to the right,
  // release.
  const auto drag = [&] {
    stick.onPointerDown.Invoke();
    for (int i = 0; i < 20; ++i) {
      stick.onDrag({1.0f, 0.0f});
      Steps(1);
    }
    stick.onPointerUp.Invoke();
  };

  ball.transform().SetPosition({19.5f, 0.5f, 0.0f});
  ASSERT_GT(StepUntil([&] { return Frozen(); }, 10), 0);
  Steps(10);
  drag();
  EXPECT_EQ(rig->updateMode, engine::CameraUpdateMode::Manual) << "the cut-scene keeps the camera";
  EXPECT_EQ(lens->orthographicSize, size) << "no zoom out to look";
  ASSERT_GT(StepUntil([&] { return Released(); }, 900), 0) << "and ends as it would have";

  // No frame is stepped between the press and the check, so the pause must take effect within the
  // press itself, and the release must undo it just as directly.
  stick.onPointerDown.Invoke();
  EXPECT_EQ(level().gameState(), GameState::Pause) << "looking holds the balls";
  stick.onPointerUp.Invoke();
  EXPECT_TRUE(Released());
}

}  // namespace
}  // namespace popups_test
