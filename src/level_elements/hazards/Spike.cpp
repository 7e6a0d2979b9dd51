/*
 * Turns each trigger entry into a DamageTarget call, ignoring the tag.
 */
#include "level_elements/hazards/Spike.h"

void Spike::TriggerEnter(const std::string&, engine::Transform& triggerObject) { DamageTarget(triggerObject); }
