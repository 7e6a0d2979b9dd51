/*
 * Passes whatever enters the trigger on to DamageTarget, without looking at the tag.
 */
#include "level_elements/hazards/Saw.h"

#include "platform/data/FieldVisitor.h"

void Saw::TriggerEnter(const std::string&, engine::Transform& triggerObject) { DamageTarget(triggerObject); }

void Saw::Fields(engine::data::FieldVisitor& f) {
  DamageObject::Fields(f);
  f("audio", audio);
}
