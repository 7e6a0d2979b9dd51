/*
 * Places levers, plates and platforms from their prefabs with the overrides a level file would
 * give them, then touches them with a ball. It checks that references and events wired in the data
 * reach the right objects, and that handles, buttons and platforms end up where the prefabs put
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "level_elements/platforms/PrefabLevel.h"
#include "level_elements/switches/JoyStickSwitch.h"
#include "platform/audio/AudioSource.h"

namespace {

using namespace platforms_test;
using elements_test::Ball;
using elements_test::Vec2;

TEST_F(PrefabLevel, ALeverFromItsPrefabDrivesATriggerPlatformWiredInTheLevel) {
  // Door and lever refer to each other by id, so the door names a lever that is placed after it.
  // Both references must resolve for the platform to move.
  Place(R"([
    {"prefab": "TriggerPlatform", "id": "door", "name": "door", "position": [10, 0],
     "set": {"Points/P1:GameObject": {"position": [0, 3]}, "TriggerPlatform": {"switches": ["#lever/JoyStickSwitch"]}}},
    {"prefab": "Lever", "id": "lever", "name": "lever", "position": [0, -1.5],
     "set": {"JoyStickSwitch": {"triggerPlatform": "#door/TriggerPlatform"}}}
  ])");
  Ball red = MakeBall("Red", {-5.0f, -1.0f});
  Frames(1);
  engine::Transform& handle = Find("lever/Pivot");
  EXPECT_FLOAT_EQ(handle.localRotation(), 35.0f);

  PutBall(red, {0.0f, -1.0f});
  auto* leverSound = Find("lever").gameObject().GetComponent<engine::AudioSource>();
  ASSERT_TRUE(leverSound->isPlaying());
  EXPECT_EQ(leverSound->clip()->name, "lever");
  engine::Transform& surface = Find("door/Platform");
  // The platform's target is the door's position {10, 0} plus the overridden point {0, 3}, which
  // gives {10, 3}.
  ASSERT_GT(StepUntil([&] { return surface.position().y >= 3.0f; }, 200), 0);
  EXPECT_FLOAT_EQ(handle.localRotation(), -35.0f);
  EXPECT_EQ(surface.position().xy(), (Vec2{10, 3}));
}

// Levels 8, 11 and 12 place one-time levers; each side must give a real turn.
TEST_F(PrefabLevel, AOneTimeLeverFromItsPrefabTurnsAwayFromTheBallOnEitherSide) {
  const struct {
    float from;   // the ball's x as it touches the lever standing at 0
    float angle;  // where the handle ends
  } cases[] = {{-0.8f, -35.0f}, {0.8f, 35.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    Place(R"([
      {"id": "lamp", "name": "lamp", "active": false},
      {"prefab": "OneTimeLever", "name": "lever", "position": [0, -1.5],
       "set": {"JoyStickSwitch": {"switchOn": [{"target": "#lamp", "method": "SetActive", "arg": true}]}}}
    ])");
    // Eight times the touching distance, so the ball starts at x -6.4 or 6.4, clear of the lever
    // and on the side it will touch.
    Ball red = MakeBall("Red", {c.from * 8.0f, -1.0f});
    Frames(1);
    engine::Transform& handle = Find("lever/Pivot");
    const float resting = handle.localRotation();
    PutBall(red, {c.from, -1.0f});
    ASSERT_GT(StepUntil([&] { return Find("lamp").gameObject().activeSelf(); }, 30), 0) << "the lever switched on";
    EXPECT_FLOAT_EQ(handle.localRotation(), c.angle);
    // The end angle alone would also pass for a handle that had rested there all along; the
    // difference from the resting angle shows a real turn.
    EXPECT_GE(std::abs(handle.localRotation() - resting), 30.0f) << "it visibly turned";
    // The next pass places objects with the same names and ids, so the old level and ball are
    // destroyed and a frame is run first.
    engine::Destroy(*scene().Find("Placed"));
    engine::Destroy(red.object());
    Frames(1);
  }
}

// The hint starts inactive, so its activation can come only from the wired switchOn event; rolling
// off the plate must undo it through switchOff.
TEST_F(PrefabLevel, APressurePlateFromItsPrefabRaisesTheEventsTheLevelWired) {
  Place(R"([
    {"id": "hint", "name": "hint", "active": false},
    {"prefab": "PressurePlate", "name": "plate", "position": [0, -1.5],
     "set": {"StandUpSwitch": {"switchOn": [{"target": "#hint", "method": "SetActive", "arg": true}],
                               "switchOff": [{"target": "#hint", "method": "SetActive", "arg": false}]}}}
  ])");
  Ball red = MakeBall("Red", {-5.0f, -1.0f});
  Frames(1);
  engine::GameObject& hint = Find("hint").gameObject();
  PutBall(red, {0.0f, -1.0f});
  ASSERT_GT(StepUntil([&] { return hint.activeSelf(); }, 30), 0);
  // World height: the plate stands at -1.5 and the pressed button ends 0.12 above that.
  EXPECT_NEAR(Find("plate/Button").position().y, -1.38f, 1e-3f) << "pressed to its on marker";
  PutBall(red, {-5.0f, -1.0f});
  EXPECT_GT(StepUntil([&] { return !hint.activeSelf(); }, 30), 0);
}

}  // namespace
