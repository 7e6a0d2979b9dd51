/*
 * Keeps a laser's stored direction in step with a turning gun. Start aims the gun before the first
 * Sweep, so that sweep begins at startAngle. autoMoving is read only there, so changing it later
 * neither starts nor stops the motion.
 */
#include "level_elements/light/LaserGun.h"

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"

namespace {

constexpr float kArtAngle = 90.0f;

}  // namespace

void LaserGun::Start() {
  OnAngleChange();
  SetRange(maxRange);
  if (autoMoving) Sweep(endAngle, startAngle);
}

void LaserGun::SetRange(float range) {
  if (laser) laser->SetRange(range);
}

void LaserGun::UpdateDirection() {
  Laser* beam = laser.get();
  const engine::Transform* turret = gun.get();
  if (beam && turret) beam->SetDirection(turret->TransformDirection({1.0f, 0.0f}));
}

void LaserGun::OnAngleChange() {
  // At startAngle 0 the gun turns to 90, which points its right axis straight up.
  if (gun) gun->SetRotation(startAngle + kArtAngle);
  UpdateDirection();
}

// Each sweep ends by calling itself with the angles swapped: from -30 to 30 the gun turns to 120,
// then back to 60, and so on.
void LaserGun::Sweep(float toAngle, float backAngle) {
  if (!gun) return;
  const engine::Ref<LaserGun> self(this);
  engine()
      .tweens()
      .Rotate(*gun, toAngle + kArtAngle, rotateTime, engine::RotateMode::Fast)
      .SetDelay(delayTime)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([self] {
        if (self) self->UpdateDirection();
      })
      .OnComplete([self, toAngle, backAngle] {
        if (self) self->Sweep(backAngle, toAngle);
      });
}

void LaserGun::Fields(engine::data::FieldVisitor& f) {
  f("laser", laser);
  f("gun", gun);
  f("autoMoving", autoMoving);
  f("startAngle", startAngle);
  f("endAngle", endAngle);
  f("rotateTime", rotateTime);
  f("delayTime", delayTime);
  f("maxRange", maxRange);
}
