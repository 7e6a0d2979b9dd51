#pragma once
// A level built from the real prefabs of assets/prefabs, in a level file's
// notation, on the miniature level of the element tests.
#include <memory>
#include <string>
#include <vector>

#include "game/GameRegistration.h"
#include "level_elements/ElementFixture.h"
#include "platform/camera_rig/CameraRigComponents.h"
#include "platform/data/Instantiate.h"
#include "platform/data/Prefab.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/render/RenderComponents.h"

namespace platforms_test {

struct PrefabLevel : elements_test::ElementFixture {
  std::vector<std::unique_ptr<engine::data::Prefab>> levels;

  void SetUp() override {
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterCameraRigComponents();
    RegisterGameComponents();
    ElementFixture::SetUp();
  }

  // Builds `objects`, a level file's object list.
  void Place(const char* objects) {
    std::string error;
    const std::string text = std::string(R"({"name": "Placed", "children": )") + objects + "}";
    levels.push_back(engine::data::Prefab::Parse(engine::data::Json::parse(text), "Level", "test level",
                                                 engine.assets(), error));
    ASSERT_NE(levels.back(), nullptr) << error;
    ASSERT_NE(engine::data::InstantiatePrefab(*levels.back(), scene(), nullptr, engine::Vec3{}, error), nullptr)
        << error;
  }
  engine::Transform& Find(const char* path) {
    engine::Transform* t = scene().Find("Placed")->transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return *t;
  }
};

}  // namespace platforms_test
