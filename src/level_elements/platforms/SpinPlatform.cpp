#include "level_elements/platforms/SpinPlatform.h"

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"

void SpinPlatform::Awake() {
  const engine::Vec3 centre = transform().position();
  for (const auto& point : points) {
    if (!point) continue;
    const engine::Vec3 out = point->position() - centre;
    const float length = out.Length();
    // A satellite on the centre has no direction to keep; it stays.
    if (length <= 1e-6f) continue;
    point->SetPosition(centre + out * (range / length));
  }
}

void SpinPlatform::Start() {
  // No time for a half turn would loop without end within one frame.
  if (speed <= 0.0f) return;
  engine()
      .tweens()
      .Rotate(transform(), clockWise ? -180.0f : 180.0f, speed, engine::RotateMode::LocalAxisAdd)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental);
}

void SpinPlatform::Fields(engine::data::FieldVisitor& f) {
  f("range", range);
  f("clockWise", clockWise);
  f("speed", speed);
  f("points", points);
}
