#pragma once
#include <string>

#include "core/ObjectCollision.h"
#include "platform/data/Event.h"
#include "platform/math/Vec3.h"

// A surface that carries the balls standing on top of it: a ball landing from
// above becomes its child, so it rides along, and is let go when it leaves.
class Platform : public ObjectCollision {
  TR_COMPONENT(Platform)

 public:
  // How far above the platform's centre a ball's centre must be to count as standing on it.
  static constexpr float kStandHeight = 0.5f;

  bool fixedRotation = true;   // keep fixedAngle as the world rotation (a platform on a turning wheel)
  engine::Vec3 fixedAngle{};   // world Euler angles in degrees; the engine turns about z only

  engine::Event<> onCharacterEnter;  // a ball was counted on
  engine::Event<> onCharacterExit;   // the count dropped to 0

  int countPlayer() const { return _countPlayer; }

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;
  void Update() override;
  void CollisionEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
  void CollisionExit(const std::string& triggerTag, engine::Transform& triggerObject) override;

 private:
  int _countPlayer = 0;
};
