#pragma once
// Surfaces in a miniature level: solid surfaces on the ground layer (so a ball
// on them stands and can jump), the balls of the element tests above the floor.
#include <string>
#include <vector>

#include "level_elements/ElementFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace surfaces_test {

using namespace elements_test;

inline const std::vector<std::string> kBalls{"Red", "Blue"};

struct SurfaceFixture : ElementFixture {
  // An element on a solid box of its own on the ground layer, awake as in a loaded level.
  // A kinematic one can be driven by its velocity.
  template <class T>
  T& Solid(const char* name, Vec2 at, Vec2 size, bool kinematic = false, Vec2 offset = {}) {
    scene().BeginConstruction();
    engine::GameObject& go = scene().CreateGameObject(name);
    go.layer = engine::PhysicsLayers::kGround;
    go.transform().SetPosition(at);
    if (kinematic) go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetOffset(offset);
    T& element = go.AddComponent<Tagged<T>>(kBalls);
    scene().EndConstruction();
    return element;
  }

  static engine::Transform* ParentOf(const Ball& ball) { return ball.object().transform().parent(); }
  static float Y(const Ball& ball) { return ball.position().y; }
};

}  // namespace surfaces_test
