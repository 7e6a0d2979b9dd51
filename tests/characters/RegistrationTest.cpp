/*
 * Checks that the registered component types are enough to build a playable ball from a scene
 * file: it registers them, loads the file, then moves and kills the ball through its controller.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "characters/CharacterController.h"
#include "characters/CharacterRegistration.h"
#include "characters/Follower.h"
#include "level/CoinCollector.h"
#include "level/KeyCollector.h"
#include "level/LevelRegistration.h"
#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/SceneFiles.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/physics/PhysicsWorld.h"
#include "sound/SoundRegistration.h"
#include "support/TestPaths.h"

namespace {

// A level file can place a ball and the level's collections by their type and field names.
TEST(CharacterRegistration, ALevelFilePlacesAWorkingBall) {
  // Registration comes before the load because the file refers to components and fields by name,
  // and a name can only be resolved once its type is known.
  RegisterCharacterComponents();
  RegisterLevelComponents();
  RegisterSoundComponents();
  engine::RegisterPhysicsComponents();
  engine::Engine engine;
  engine::Physics(engine);
  engine::data::AssetDatabase assets(((TestsDir() / "characters") / "data").string());
  std::string error;
  ASSERT_TRUE(engine::data::LoadSceneFile(engine.scenes().activeScene(), assets, "Ball", error)) << error;

  engine::GameObject* red = engine.scenes().activeScene().Find("red");
  ASSERT_NE(red, nullptr);
  // The checks below reach health and movement through the controller's own pointers, so they also
  // prove that the file's references between components were connected.
  auto* controller = red->GetComponent<CharacterController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->healthPoint->maxHp, 2);
  EXPECT_EQ(controller->movement->jumpSpeedRange, engine::Vec2(-25.0f, 22.0f));
  EXPECT_NE(KeyCollector::Instance(), nullptr);
  EXPECT_NE(CoinCollector::Instance(), nullptr);

  controller->MoveRight(true);
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(controller->GetVelocity().x, 7.0f) << "wired through the file: Init took Config's limit";
  EXPECT_FALSE(controller->IsJumping());
  // The file sets maxHp to 2, so the first hit leaves one point and the second kills.
  controller->Damage(nullptr, {}, 1);
  controller->Damage(nullptr, {}, 1);
  EXPECT_TRUE(controller->healthPoint->IsDie());
}

}  // namespace
