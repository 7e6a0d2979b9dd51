/*
 * Loads a small level file and checks that its surface components arrive with their fields and
 * references set, then melts the ice through an event bound by method name. It covers the path
 * from component registration through scene loading to a call made the way a wired switch makes
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "level_elements/surfaces/Cloud.h"
#include "level_elements/surfaces/Ground.h"
#include "level_elements/surfaces/HiddenMap.h"
#include "level_elements/surfaces/Ice.h"
#include "level_elements/surfaces/Platform.h"
#include "level_elements/surfaces/SurfaceRegistration.h"
#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/Event.h"
#include "platform/data/MethodRegistry.h"
#include "platform/data/SceneFiles.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderComponents.h"
#include "support/TestPaths.h"

namespace {

TEST(SurfaceRegistration, ALevelFilePlacesEverySurfaceAndASwitchEventMeltsTheIce) {
  // Registration comes before loading, because the scene file names component types that must be
  // known when its objects are created.
  RegisterSurfaceComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterRenderComponents();
  engine::Engine engine;
  engine::Physics(engine);
  engine::data::AssetDatabase assets(((TestsDir() / "level_elements/surfaces") / "data").string());
  std::string error;
  engine::Scene& scene = engine.scenes().activeScene();
  ASSERT_TRUE(engine::data::LoadSceneFile(scene, assets, "Surfaces", error)) << error;

  EXPECT_NE(scene.Find("ground")->GetComponent<Ground>(), nullptr);
  auto* platform = scene.Find("platform")->GetComponent<Platform>();
  ASSERT_NE(platform, nullptr);
  EXPECT_FALSE(platform->fixedRotation);
  EXPECT_EQ(platform->fixedAngle, (engine::Vec3{0.0f, 0.0f, 30.0f}));
  auto* cloud = scene.Find("cloud")->GetComponent<Cloud>();
  ASSERT_NE(cloud, nullptr);
  // The reference stored in the file must resolve to the collider on the cloud's own object, not
  // merely to some collider.
  EXPECT_EQ(cloud->collider2D.get(), scene.Find("cloud")->GetComponent<engine::Collider2D>());
  EXPECT_FLOAT_EQ(cloud->existDuration, 1.5f);
  EXPECT_FLOAT_EQ(cloud->respawnDuration, 3.0f);
  EXPECT_EQ(cloud->destroyAnim, "vanish");
  EXPECT_EQ(cloud->respawnAnim, "return");
  auto* cover = scene.Find("cover")->GetComponent<HiddenMap>();
  ASSERT_NE(cover, nullptr);
  EXPECT_NE(cover->renderder, nullptr);

  auto* ice = scene.Find("ice")->GetComponent<Ice>();
  ASSERT_NE(ice, nullptr);
  ASSERT_NE(ice->collider2D, nullptr);
  // The ice takes its collider size from the sprite while a frame runs, so the size can be checked
  // only after a step.
  engine.Step();
  EXPECT_EQ(ice->collider2D->size(), (engine::Vec2{3.0f, 0.5f})) << "sized from its sprite";
  // The target and the method name are bound through the global registry, and a failed binding is
  // reported in error. No frame runs between Invoke and the check, so the collider must turn into
  // a trigger within the call itself.
  engine::Event<> switchOn;
  ASSERT_TRUE(switchOn.AddPersistentCall(*ice, "DeActive", {}, engine::data::MethodRegistry::Global(), error))
      << error;
  switchOn.Invoke();
  EXPECT_TRUE(ice->collider2D->isTrigger());
}

}  // namespace
