#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/tween/TweenManager.h"

namespace tween_test {

using Events = std::vector<std::string>;

// A real engine with objects built in code; every Step is a 1/60 s frame.
class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = engine::Time::kFrameStep;

  engine::TweenManager& tweens() { return engine_.tweens(); }
  engine::Scene& scene() { return engine_.scenes().activeScene(); }
  engine::Transform& MakeObject(const std::string& name = "x") { return scene().CreateGameObject(name).transform(); }
  void Frames(int n) { engine_.StepFrames(n); }
  // Frames covering `seconds`, rounded to the nearest frame.
  static int FramesFor(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }
  void Seconds(float seconds) { Frames(FramesFor(seconds)); }
  // Callback that records `name` into the shared log.
  std::function<void()> Log(std::string name) {
    return [this, name = std::move(name)] { log_.push_back(name); };
  }

  engine::Engine engine_;
  std::vector<std::string> log_;
};

}  // namespace tween_test
