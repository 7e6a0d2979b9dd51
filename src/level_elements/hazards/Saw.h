#pragma once
#include "level_elements/hazards/DamageObject.h"
#include "sound/SimpleAudio.h"

// A blade: every entry is a hit.
class Saw : public DamageObject {
  TR_COMPONENT(Saw)

 public:
  engine::Ref<SimpleAudio> audio;  // kept for the level's wiring; the blade itself is silent

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
};
