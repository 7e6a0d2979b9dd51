#pragma once
#include <string>

#include "core/ObjectTrigger.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"

// A hanging rope that sways once whenever a listed body enters it.
class Rope final : public ObjectTrigger {
  TR_COMPONENT(Rope)

 public:
  engine::Ref<engine::SkeletonAnimation> anim;
  std::string contact;  // the sway animation

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
};
