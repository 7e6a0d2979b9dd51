#pragma once
#include "level_elements/hazards/DamageObject.h"

// Spikes: every entry is a hit.
class Spike : public DamageObject {
  TR_COMPONENT(Spike)

 protected:
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
};
