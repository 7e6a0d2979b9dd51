#pragma once
#include <string>

#include "core/ObjectCollision.h"
#include "platform/object/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/tasks/Task.h"

// A cloud that vanishes a while after a ball lands on it from above, lets the
// balls fall through, and comes back later. Each landing runs its own cycle.
class Cloud : public ObjectCollision {
  TR_COMPONENT(Cloud)

 public:
  engine::Ref<engine::Collider2D> collider2D;  // the solid part balls stand on
  float existDuration = 0.0f;                  // game seconds a landed-on cloud lasts
  float respawnDuration = 0.0f;                // game seconds it stays away
  engine::Ref<engine::SkeletonAnimation> animation;
  std::string destroyAnim;
  std::string respawnAnim;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void CollisionEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;

 private:
  engine::Task VanishAndReturn();
  void SetColliderEnabled(bool enabled);
  // Plays a one-shot on track 0; an absent entry when nothing could play.
  engine::TrackEntry PlayOnce(const std::string& name);
};
