#pragma once
#include <string>

#include "core/ObjectCollision.h"
#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tasks/Task.h"
#include "sound/SimpleAudio.h"

// Launches a ball that bumps into it: the push is at once, the coil's bounce
// and the sound follow a moment later.
class Spring : public ObjectCollision {
  TR_COMPONENT(Spring)

 public:
  static constexpr float kPunchDelay = 0.05f;
  static constexpr float kPunchTime = 1.0f;

  engine::Vec2 force{};  // added to the ball's velocity
  engine::Ref<engine::Transform> obj;  // the visible coil
  engine::Ref<SimpleAudio> audio;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void CollisionEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;

 private:
  engine::Task Bounce(engine::Ref<engine::Transform> ball);
};
