/*
 * Plays the contact animation once on track 0 for each reported entry, if a skeleton is set.
 */
#include "level_elements/props/Rope.h"

#include "platform/data/FieldVisitor.h"

void Rope::TriggerEnter(const std::string&, engine::Transform&) {
  if (anim) anim->SetAnimation(0, contact, false);
}

void Rope::Fields(engine::data::FieldVisitor& f) {
  ObjectTrigger::Fields(f);
  f("anim", anim);
  f("contact", contact);
}
