#pragma once
#include "level_elements/light/Laser.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

// Turns one laser: aims it at startAngle when the level starts and, when
// autoMoving, sweeps it to endAngle and back for ever, pausing before each sweep.
// Angles are measured from straight up: the gun turns to angle + 90 and the
// beam runs along its right axis.
class LaserGun final : public engine::Component {
  TR_COMPONENT(LaserGun)

 public:
  engine::Ref<Laser> laser;
  engine::Ref<engine::Transform> gun;  // the part that turns; its right axis is the beam
  bool autoMoving = false;
  float startAngle = 0.0f;
  float endAngle = 0.0f;
  float rotateTime = 0.0f;  // seconds per sweep
  float delayTime = 0.0f;   // pause before each sweep
  float maxRange = 0.0f;  // the laser's range, given to it at level start

  void SetRange(float range);
  // The laser points along the gun's right axis.
  void UpdateDirection();
  // Aims the gun at startAngle (the level editor runs it when an angle changes).
  void OnAngleChange();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

 private:
  void Sweep(float toAngle, float backAngle);
};
