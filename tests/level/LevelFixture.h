#pragma once
// A bare level scene on a real engine, stepped frame by frame.
#include <gtest/gtest.h>

#include <functional>

#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "support/EngineSteps.h"

namespace level_test {

using engine::Vec2;
using engine::Vec3;

// Switches its object off after a number of frames of being on (unscaled), as a
// played effect does; the count restarts each time it is switched on.
class SwitchOffAfter : public engine::Component {
  TR_COMPONENT(SwitchOffAfter)

 public:
  int frames = 60;
  int switchedOffAt = -1;  // the frame count when it did

 protected:
  void OnEnable() override { left_ = frames; }
  void Update() override {
    if (--left_ > 0) return;
    switchedOffAt = static_cast<int>(engine().time().frameCount());
    gameObject().SetActive(false);
  }

 private:
  int left_ = 0;
};

struct LevelFixture : ::testing::Test, testsupport::EngineSteps<LevelFixture> {
  engine::Engine engine;

  engine::Scene& scene() { return engine.scenes().activeScene(); }
  engine::GameObject& Object(const char* name, engine::GameObject* parent = nullptr) {
    return scene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
  }
  // A component on an object of its own, awake and started as in a loaded scene.
  template <class T>
  T& Place(const char* name) {
    T& t = Object(name).AddComponent<T>();
    return t;
  }
};

}  // namespace level_test
