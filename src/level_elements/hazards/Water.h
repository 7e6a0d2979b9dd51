#pragma once
#include <string>
#include <vector>

#include "level_elements/hazards/DamageObject.h"
#include "sound/SimpleAudio.h"

// A body of water: every ball that enters splashes and swims; for the tags in
// dieTag the entry is also a hit, so one pool can float one colour and drown
// the other.
class Water : public DamageObject {
  TR_COMPONENT(Water)

 public:
  std::vector<std::string> dieTag;
  engine::Ref<SimpleAudio> simpleAudio;  // the splash

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
  void TriggerExit(const std::string& triggerTag, engine::Transform& triggerObject) override;
};
