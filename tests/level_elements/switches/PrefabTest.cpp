/*
 * Places prefabs through level JSON, with overrides and references written as a level would write
 * them, and checks that the wired objects work together. Each test starts the ball clear of the
 * switch, runs a frame, then moves the ball onto it and steps until the effect shows. The JSON
 * sets no lever angle or button depth, so those expected values depend on data outside the test.
 */
#include <gtest/gtest.h>

#include "level_elements/platforms/PrefabLevel.h"
#include "level_elements/switches/JoyStickSwitch.h"
#include "platform/audio/AudioSource.h"

namespace {

using namespace platforms_test;
using elements_test::Ball;
using elements_test::Vec2;

TEST_F(PrefabLevel, ALeverFromItsPrefabDrivesATriggerPlatformWiredInTheLevel) {
  // The two objects refer to each other by id, and the door names the lever before the lever is
  // declared, so references have to resolve across the whole array rather than in reading order.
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
  ASSERT_GT(StepUntil([&] { return surface.position().y >= 3.0f; }, 200), 0);
  EXPECT_FLOAT_EQ(handle.localRotation(), -35.0f);
  EXPECT_EQ(surface.position().xy(), (Vec2{10, 3}));
}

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
  // This is a world height: the plate stands at -1.5, so the pressed button ends 0.12 above it.
  EXPECT_NEAR(Find("plate/Button").position().y, -1.38f, 1e-3f) << "pressed to its on marker";
  PutBall(red, {-5.0f, -1.0f});
  EXPECT_GT(StepUntil([&] { return !hint.activeSelf(); }, 30), 0);
}

}  // namespace
