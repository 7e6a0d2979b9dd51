/*
 * Plays the cut-scene that shows a platform's first move: the press freezes the level, the camera
 * glides to the platform, follows its run, waits and glides back, and then play resumes. The
 * fixture puts a plate, its platform, an independent shuttle, a ball, a camera and a pause button
 * into one level. Tests interrupt the sequence with pauses, switch changes and a death, or follow
 * it step by step. The last test needs no full cut-scene and asks the platform directly which
 * switch change would start one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "level_elements/platforms/AutoMovingPlatform.h"
#include "level_elements/switches/SwitchFixture.h"
#include "platform/ui/Button.h"

namespace {

using namespace switches_test;

// A plate at x 0 whose platform, off screen at x 10, shows its first move;
// an auto platform elsewhere shows whether the level stands still.
struct CutSceneFixture : SwitchFixture {
  StandUpSwitch* plate = nullptr;
  TriggerPlatform* platform = nullptr;
  AutoMovingPlatform* shuttle = nullptr;
  Ball red;
  int triggerEnded = 0;

  void SetUp() override {
    SwitchFixture::SetUp();
    plate = &Plate(0.0f);
    platform = &Driven({plate}, true);
    // Counts finished cut-scenes; the tests use it both to wait for the end and to prove that it
    // is announced just once.
    platform->onTriggerEnd.AddListener([this] { ++triggerEnded; });
    shuttle = &Track<AutoMovingPlatform>({{-20, 5}, {20, 5}}, 2.0f, "Shuttle");
    red = MakeBall("Red", {-5.0f, kOnBallHeight});
    level->controlCharacter = red.controller;
    Cinematic(red);
    pauseButton = &scene().CreateGameObject("PauseButton").AddComponent<engine::ui::Button>();
    level->pauseButton = pauseButton;
    Frames(1);
  }
  // State and time scale are checked together because they can differ: while a ball is down after
  // the cut-scene, the state is still Pause but time runs at 1.
  bool Frozen() { return level->gameState() == GameState::Pause && engine.time().timeScale() == 0.0f; }
  bool Released() { return level->gameState() == GameState::Playing && engine.time().timeScale() == 1.0f; }
  // The camera follows in the physics step during play and is set to Manual for the cut-scene, so
  // the mode tells who moves it.
  bool CameraHome() { return rig->updateMode == engine::CameraUpdateMode::PhysicsStep; }

  engine::ui::Button* pauseButton = nullptr;
};

// Whatever happens during the cut-scene, it ends: the camera comes back to
// the ball and the level plays on, with the platform where its switch says.
// The cut-scene: press 15 frames, glide out 30, run 60, wait 15, glide back 30.
TEST_F(CutSceneFixture, ACutSceneEndsWhateverPausesAndSwitchChangesHappenDuringIt) {
  // With the phase lengths above, the camera goes out in frames 15 to 45, the platform runs in 45
  // to 105, and the camera comes back in 120 to 150. Frames 25, 70 and 125 therefore each fall
  // well inside one phase.
  const struct {
    const char* what;
    int at;  // frames after the press
    bool pause, switchOff;
    Vec2 platformEnd;
  } cases[] = {
      {"pause while the camera goes out", 25, true, false, {10, 3}},
      {"pause while the platform runs", 70, true, false, {10, 3}},
      {"pause while the camera comes back", 125, true, false, {10, 3}},
      {"switch off while the camera goes out", 25, false, true, {10, 0}},
      {"switch off while the platform runs", 70, false, true, {10, 0}},
      {"pause, go on, then switch off while it runs", 70, true, true, {10, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture object outlives the scene, so triggerEnded is reset by hand and SetUp is called
    // again to point its members at the new level's objects.
    engine.scenes().LoadSceneNow(c.what);  // a fresh level for each case
    triggerEnded = 0;
    SetUp();
    PutBall(red, At(0.0f));
    Frames(c.at);
    ASSERT_TRUE(Frozen());
    if (c.pause) {
      pauseButton->onClick.Invoke();
      // Camera and platform positions are taken right after the pause, and 40 frames is long
      // enough for a glide or a run to show if either went on.
      const Vec3 camera = CameraAt();
      const Vec2 surface = SurfaceAt(*platform);
      Frames(40);
      EXPECT_EQ(CameraAt(), camera) << "the pause stops the cut-scene too";
      EXPECT_EQ(SurfaceAt(*platform), surface);
      level->TogglePause();  // the pause screen's continue
      EXPECT_TRUE(Frozen()) << "going on resumes into the cut-scene, not the level";
      Frames(2);
    }
    // Switches off from code while the ball still stands on the plate, so the change comes at the
    // chosen frame without moving the ball.
    if (c.switchOff) plate->SwitchOff(red.object().transform());
    ASSERT_GT(StepUntil([&] { return Released() && CameraHome(); }, 400), 0);
    EXPECT_NEAR(CameraAt().x, red.position().x, 1e-3f) << "back on the ball";
    // A result of 0 is accepted here, since the platform may already be at its end when the camera
    // gets home; only -1 means that it never arrived.
    EXPECT_GE(FramesUntilAt(*platform, c.platformEnd, 120), 0);
    EXPECT_EQ(triggerEnded, 1);
  }
}

TEST_F(CutSceneFixture, ADeathDuringACutSceneLetsItEndAndPlayResumesOnceTheBallIsBack) {
  CheckPoint& checkPoint = MakeCheckPoint({-5.0f, kOnBallHeight});
  PutBall(red, At(0.0f));
  // Frame 70 lies in the platform's run, so the death comes with the level frozen and the camera
  // away.
  Frames(70);
  red.controller->Damage(&checkPoint, {}, 1);
  ASSERT_GT(StepUntil([&] { return CameraHome(); }, 200), 0) << "the cut-scene ended";
  EXPECT_EQ(level->gameState(), GameState::Pause) << "the ball is still down";
  EXPECT_EQ(engine.time().timeScale(), 1.0f) << "so its wait runs";
  // Play comes back later than the camera: it also has to wait for the ball to return alive.
  ASSERT_GT(StepUntil([&] { return Released(); }, 400), 0);
  EXPECT_FALSE(red.health->IsDie());
}

TEST_F(CutSceneFixture, TheFirstSwitchingFreezesTheLevelShowsTheMoveAndGivesPlayBackAfterIt) {
  PutBall(red, At(0.0f));
  EXPECT_TRUE(Frozen()) << "frozen at the press, before the plate moves";
  const Vec2 shuttleAtFreeze = SurfaceAt(*shuttle);

  // Press 15 frames, glide out 30, the platform's run 60 (followed), a wait of 15, glide back 30.
  ASSERT_GT(StepUntil([&] { return plate->IsOn(); }, 20), 0) << "the plate moves while frozen";
  EXPECT_EQ(rig->updateMode, engine::CameraUpdateMode::Manual);
  // About 25 of the 30 glide frames, so the platform must not have moved yet; the next wait allows
  // 10 frames for the remaining 5.
  Frames(25);
  EXPECT_EQ(SurfaceAt(*platform), (Vec2{10, 0})) << "waits for the camera";
  ASSERT_GT(StepUntil([&] { return std::abs(CameraAt().x - 10.0f) < 1e-3f; }, 10), 0) << "glided to the platform";
  // Halfway through the run of 60 frames, where a camera that stayed at its arrival point would no
  // longer match the platform's height.
  Frames(30);
  EXPECT_NEAR(CameraAt().y, SurfaceAt(*platform).y, 1e-3f) << "followed while it moves";
  ASSERT_GT(FramesUntilAt(*platform, {10, 3}), 0);
  EXPECT_TRUE(Frozen());
  EXPECT_EQ(SurfaceAt(*shuttle), shuttleAtFreeze) << "the level stood still";
  EXPECT_EQ(triggerEnded, 0);

  // The wait of 15 and the glide of 30 make 45 frames, which fits within the limit of 60.
  ASSERT_GT(StepUntil([&] { return triggerEnded > 0; }, 60), 0);
  EXPECT_TRUE(Released());
  EXPECT_NEAR(CameraAt().x, red.position().x, 1e-3f) << "back on the ball";
  EXPECT_EQ(rig->updateMode, engine::CameraUpdateMode::PhysicsStep);
  Frames(5);
  EXPECT_NE(SurfaceAt(*shuttle), shuttleAtFreeze) << "the level plays on";
  EXPECT_EQ(triggerEnded, 1);
}

TEST_F(CutSceneFixture, LaterSwitchingsMoveThePlatformWithoutCameraOrFreeze) {
  PutBall(red, At(0.0f));
  // A whole cut-scene takes about 150 frames. Waiting for its end means that the switchings below
  // are judged with the cinematic already spent.
  ASSERT_GT(StepUntil([&] { return triggerEnded > 0; }, 240), 0);
  EXPECT_FALSE(platform->useCinematic);
  EXPECT_FALSE(platform->CanSwitchByCinematic(false));

  Away(red);
  EXPECT_TRUE(Released()) << "the release does not freeze";
  ASSERT_GT(FramesUntilAt(*platform, {10, 0}), 0);
  EXPECT_TRUE(Released());
  EXPECT_EQ(rig->updateMode, engine::CameraUpdateMode::PhysicsStep);

  PutBall(red, At(0.0f));
  ASSERT_GT(FramesUntilAt(*platform, {10, 3}), 0);
  EXPECT_TRUE(Released());
  EXPECT_EQ(triggerEnded, 1) << "one cut-scene per platform";
}

// Which change starts a cut-scene, with two switches on one platform.
TEST_F(SwitchFixture, OnlyTheChangeThatMovesAPlatformWithACutScenePendingAsksForTheFreeze) {
  StandUpSwitch& first = Plate(0.0f);
  StandUpSwitch& second = Plate(3.0f, nullptr, "SecondPlate");
  TriggerPlatform& platform = Driven({&first, &second});
  EXPECT_FALSE(platform.CanSwitchByCinematic(true)) << "no cut-scene pending";
  platform.useCinematic = true;
  EXPECT_FALSE(platform.CanSwitchByCinematic(true)) << "no camera to play it in this level";

  Ball red = MakeBall("Red", {-5.0f, kOnBallHeight});
  Cinematic(red);
  Frames(1);
  EXPECT_TRUE(platform.CanSwitchByCinematic(true));
  EXPECT_FALSE(platform.CanSwitchByCinematic(false)) << "no switch on to turn off";
  first.SwitchOn(red.object().transform());
  second.SwitchOn(red.object().transform());
  EXPECT_FALSE(platform.CanSwitchByCinematic(true)) << "already on";
  EXPECT_FALSE(platform.CanSwitchByCinematic(false)) << "two switches on: turning one off moves nothing";
  // Switched on from code, so the pending cut-scene is spent; arm it again for the way back.
  platform.useCinematic = true;
  second.SwitchOff(red.object().transform());
  EXPECT_TRUE(platform.CanSwitchByCinematic(false)) << "the last switch on";
}

}  // namespace
