#include "level_elements/surfaces/Cloud.h"

#include "platform/data/FieldVisitor.h"
#include "platform/tasks/TaskWait.h"

void Cloud::CollisionEnter(const std::string&, engine::Transform& triggerObject) {
  // Only a ball above the cloud's centre sets it off; a bump from below does nothing.
  if (transform().position().y >= triggerObject.position().y) return;
  VanishAndReturn();
}

engine::Task Cloud::VanishAndReturn() {
  co_await engine::WaitSeconds(existDuration);
  PlayOnce(destroyAnim);
  SetColliderEnabled(false);
  co_await engine::WaitSeconds(respawnDuration);
  engine::TrackEntry entry = PlayOnce(respawnAnim);
  // Without a return animation to wait for, come back at once rather than never.
  if (!entry) {
    SetColliderEnabled(true);
    co_return;
  }
  engine::Ref<engine::Collider2D> collider = collider2D;
  entry.OnComplete([collider](const engine::TrackEntry&) {
    if (collider) collider->SetEnabled(true);
  });
}

engine::TrackEntry Cloud::PlayOnce(const std::string& name) {
  if (!animation) return {};
  return animation->SetAnimation(0, name, false);
}

void Cloud::SetColliderEnabled(bool enabled) {
  if (collider2D) collider2D->SetEnabled(enabled);
}

void Cloud::Fields(engine::data::FieldVisitor& f) {
  ObjectCollision::Fields(f);
  f("collider2D", collider2D);
  f("existDuration", existDuration);
  f("respawnDuration", respawnDuration);
  f("animation", animation);
  f("destroyAnim", destroyAnim);
  f("respawnAnim", respawnAnim);
}
