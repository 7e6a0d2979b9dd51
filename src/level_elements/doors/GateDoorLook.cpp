/*
 * Each LateUpdate derives the door's height and position afresh from travel, so no opening state
 * is kept.
 */
#include "level_elements/doors/GateDoorLook.h"

#include <algorithm>
#include <cmath>

void GateDoorLook::Fields(engine::data::FieldVisitor& f) {
  f("travel", travel);
  f("door", door);
  f("closeY", closeY);
  f("openY", openY);
  f("doorTop", doorTop);
}

float GateDoorLook::Openness() const {
  // Equal ends would divide by zero; they count as closed.
  if (!travel || std::abs(openY - closeY) < 1e-6f) return 0.0f;
  return std::clamp((travel->localPosition().y - closeY) / (openY - closeY), 0.0f, 1.0f);
}

void GateDoorLook::Start() {
  if (door) _restY = door->localPosition().y;
  Apply();
}

void GateDoorLook::LateUpdate() { Apply(); }

void GateDoorLook::Apply() {
  engine::Transform* d = door.get();
  if (!d) return;
  // Scaled about its centre, then lifted so its top edge stays put.
  const float height = 1.0f - Openness();
  const engine::Vec3 scale = d->localScale();
  d->SetLocalScale({scale.x, height, scale.z});
  const engine::Vec3 at = d->localPosition();
  // With doorTop 0.5 and height 0.6 the centre rises 0.2, and the top stays at 0.2 + 0.3 = 0.5
  // above _restY.
  d->SetLocalPosition({at.x, _restY + doorTop * (1.0f - height), at.z});
}
