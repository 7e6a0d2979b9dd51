#pragma once
// Beams in a miniature level: lasers and lights built in code above the floor,
// traced through real colliders.
#include "level_elements/ElementFixture.h"
#include "level_elements/light/Laser.h"
#include "level_elements/light/Light.h"
#include "level_elements/light/LightReceiver.h"
#include "level_elements/light/LightSource.h"
#include "level_elements/light/Mirror.h"
#include "platform/render/LineRenderer.h"

namespace light_test {

using namespace elements_test;

// Degrees that turn an object's up axis onto +x.
constexpr float kAimRight = -90.0f;

inline void ExpectPoint(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct LightFixture : ElementFixture {
  // An object awake as in a loaded level, at `at` turned by `degrees`.
  engine::GameObject& Placed(const char* name, Vec2 at, float degrees = 0.0f) {
    engine::GameObject& go = scene().CreateGameObject(name);
    go.transform().SetPosition(at);
    go.transform().SetRotation(degrees);
    return go;
  }
  // A laser starting at its own object, with its line and its end marker.
  Laser& MakeLaser(Vec2 at, float degrees, CheckPoint* checkPoint = nullptr) {
    scene().BeginConstruction();
    engine::GameObject& go = Placed("Laser", at, degrees);
    Laser& laser = go.AddComponent<Laser>();
    laser.laserLine = &go.AddComponent<engine::LineRenderer>();
    laser.startPoint = &go.transform();
    laser.end = &Placed("LaserEnd", {}).transform();
    laser.checkPoint = checkPoint;
    scene().EndConstruction();
    return laser;
  }
  // A thin mirror along its x axis.
  Mirror& MakeMirror(Vec2 at, float degrees) {
    engine::GameObject& go = Box("Mirror", at, {2.0f, 0.1f}, 9);
    go.transform().SetRotation(degrees);
    return go.AddComponent<Mirror>();
  }
  LightReceiver& MakeReceiver(Vec2 at, int* lit, int* dark) {
    auto& receiver = Box("Receiver", at, {1.0f, 1.0f}, 0).AddComponent<LightReceiver>();
    receiver.OnLightReceive.AddListener([lit] { ++*lit; });
    receiver.OnLightInactive.AddListener([dark] { ++*dark; });
    return receiver;
  }
  // A light aimed by its source on the same object, as a level's light prefab is.
  LightSource& MakeLight(Vec2 at, float degrees, float delta) {
    scene().BeginConstruction();
    engine::GameObject& go = Placed("Light", at, degrees);
    Light& light = go.AddComponent<Light>();
    light.laserLine = &go.AddComponent<engine::LineRenderer>();
    light.startPoint = &go.transform();
    light.endPoint = &Placed("LightEnd", {}).transform();
    light.delta = delta;
    LightSource& source = go.AddComponent<LightSource>();
    source.light = &light;
    source.activeLight = true;
    scene().EndConstruction();
    return source;
  }
};

}  // namespace light_test
