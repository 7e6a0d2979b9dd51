/*
 * Builds a small scene through member initialisers: they create objects and components in the
 * engine's active scene by way of Object and Add, so declaration order is also build order. The
 * constructor then aims the rig at the ball. Derived fixtures add the component under test with
 * Place, set it up and step the first frame themselves. Limits turns optional edges into the
 * engine's boundary struct for their test cases.
 */
#pragma once
// A level's camera on a real engine: the game camera with its rig following a
// ball, a 16:9 canvas, and the level controller the cut-scenes release.
#include <gtest/gtest.h>

#include <optional>

#include "level/GamePlayController.h"
#include "platform/app/Engine.h"
#include "platform/camera_rig/CameraFollow.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "support/EngineSteps.h"

namespace camera_test {

using engine::Vec2;
using engine::Vec3;

inline constexpr float kAspect = 1280.0f / 720.0f;  // the engine's screen until told otherwise
inline constexpr float kStartSize = 5.0f;

// The level's camera limits; an absent one is not in use.
using Limit = std::optional<float>;

// An absent edge becomes a cleared use flag with 0 as filler. Limits(0.0f, kNone, kNone, kNone)
// therefore sets a real left limit at 0, while the other three zeros are marked as not in use.
inline engine::NumericBoundaries Limits(Limit left, Limit right, Limit top, Limit bottom) {
  engine::NumericBoundaries b;
  b.useLeftBoundary = left.has_value();
  b.leftBoundary = left.value_or(0.0f);
  b.useRightBoundary = right.has_value();
  b.rightBoundary = right.value_or(0.0f);
  b.useTopBoundary = top.has_value();
  b.topBoundary = top.value_or(0.0f);
  b.useBottomBoundary = bottom.has_value();
  b.bottomBoundary = bottom.value_or(0.0f);
  return b;
}
inline constexpr std::nullopt_t kNone = std::nullopt;

struct CameraFixture : ::testing::Test, testsupport::EngineSteps<CameraFixture> {
  // Must stay the first member: the initialisers below call scene(), which reads it.
  engine::Engine engine;
  engine::GameObject& cameraObject = Object("camera", {0.0f, 0.0f, -10.0f});
  engine::Camera& camera = Add<engine::Camera>(cameraObject);
  engine::CameraFollow& rig = Add<engine::CameraFollow>(cameraObject);
  engine::GameObject& ball = Object("ball", {30.0f, 4.0f, 0.0f});
  engine::ui::Canvas& canvas = Add<engine::ui::Canvas>(Object("canvas"));
  GamePlayController& level = Add<GamePlayController>(Object("level"));

  CameraFixture() {
    camera.orthographicSize = kStartSize;
    rig.AddTarget(ball.transform());
    // The rig aims this far above its target, so a ball at y 4 puts the resting camera at y 6.
    rig.verticalOffset = 2.0f;
  }

  engine::Scene& scene() { return engine.scenes().activeScene(); }
  engine::GameObject& Object(const char* name, Vec3 position = {}) {
    auto& go = scene().CreateGameObject(name, nullptr);
    go.transform().SetPosition(position);
    return go;
  }
  template <class T>
  T& Add(engine::GameObject& go) {
    return go.AddComponent<T>();
  }
  template <class T>
  T& Place(const char* name) {
    return Add<T>(Object(name));
  }
  Vec3 cameraPosition() const { return cameraObject.transform().position(); }
};

}  // namespace camera_test
