#pragma once
#include <cstdint>
#include <string>

#include "core/ObjectTrigger.h"
#include "platform/object/Ref.h"
#include "sound/SimpleAudio.h"

// A heart: one life, or REWARDED_FREE_LIFE lives for a watched ad. Used up
// when touched either way; an ad declined gives nothing.
class Heart : public ObjectTrigger {
  TR_COMPONENT(Heart)

 public:
  bool adItem = true;
  engine::Ref<SimpleAudio> audio;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;

 private:
  void Grant(int64_t lives);
};
