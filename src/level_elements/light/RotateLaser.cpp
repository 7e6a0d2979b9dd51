/*
 * Spins the container with one endless tween and re-aims the lasers at every step of it. Ranges
 * are handed out before the container check, so lasers without a container still get theirs.
 */
#include "level_elements/light/RotateLaser.h"

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/WeakCall.h"

void RotateLaser::Start() {
  OnvalueChange();
  if (!container) return;
  engine()
      .tweens()
      .Rotate(*container, clockWise ? -360.0f : 360.0f, speed, engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental)
      .OnUpdate(engine::WeakCall(*this, &RotateLaser::AimLasers));
}

void RotateLaser::OnvalueChange() {
  for (const auto& laser : lasers)
    if (laser) laser->SetRange(maxRange);
}

// Each laser stores its direction, so turning the container alone would leave the beams pointing
// the old way.
void RotateLaser::AimLasers() {
  for (const auto& laser : lasers)
    if (laser) laser->AutoUpdateDirection();
}

void RotateLaser::Fields(engine::data::FieldVisitor& f) {
  f("container", container);
  f("clockWise", clockWise);
  f("speed", speed);
  f("lasers", lasers);
  f("maxRange", maxRange);
}
