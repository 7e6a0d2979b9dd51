/*
 * Turns a touched object into a one-point hit if it carries a CharacterController; other objects
 * are left alone.
 */
#include "level_elements/hazards/DamageObject.h"

#include "characters/CharacterController.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"

void DamageObject::DamageTarget(engine::Transform& target) {
  if (auto* ball = target.gameObject().GetComponent<CharacterController>()) ball->Damage(checkPoint, addForce, 1);
}

void DamageObject::Fields(engine::data::FieldVisitor& f) {
  // Visits the base class's fields as well.
  ObjectTrigger::Fields(f);
  f("checkPoint", checkPoint);
  f("addForce", addForce);
}
