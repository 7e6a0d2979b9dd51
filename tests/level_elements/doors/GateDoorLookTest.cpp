#include "level_elements/doors/GateDoorLook.h"

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace {

// An exit whose gate lifts its leaf from 0 to 2: the door (its top edge 0.8
// above its centre, resting at y -0.2) rolls up into the frame in step.
class GateDoorLookTest : public ::testing::Test {
 protected:
  GateDoorLookTest() {
    engine::Scene& scene = engine.scenes().activeScene();
    engine::GameObject& exit = scene.CreateGameObject("Exit");
    leaf = &scene.CreateGameObject("Leaf", &exit.transform()).transform();
    door = &scene.CreateGameObject("Door", &exit.transform()).transform();
    door->SetLocalPosition({0.0f, -0.2f, 0.0f});
    auto& look = exit.AddComponent<GateDoorLook>();
    look.travel = engine::Ref<engine::Transform>(leaf);
    look.door = engine::Ref<engine::Transform>(door);
    look.openY = 2.0f;
    look.doorTop = 0.8f;
    engine.Step();
  }
  float TopEdge() const { return door->localPosition().y + 0.8f * door->localScale().y; }

  engine::Engine engine;
  engine::Transform* leaf = nullptr;
  engine::Transform* door = nullptr;
};

TEST_F(GateDoorLookTest, TheDoorRollsUpIntoItsFrameAsTheGateOpens) {
  const struct {
    float leafY;
    float height;  // of the door, 1 = shut
  } steps[] = {{0.0f, 1.0f}, {0.5f, 0.75f}, {1.0f, 0.5f}, {2.0f, 0.0f}, {2.5f, 0.0f}, {-1.0f, 1.0f}, {0.4f, 0.8f}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.leafY);
    leaf->SetLocalPosition({0.0f, s.leafY, 0.0f});
    engine.Step();
    EXPECT_NEAR(door->localScale().y, s.height, 1e-5f);
    EXPECT_NEAR(TopEdge(), -0.2f + 0.8f, 1e-5f) << "the top edge stays in the frame";
  }
}

}  // namespace
