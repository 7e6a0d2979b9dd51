/*
 * On entry plays the splash, marks the ball as in water and then, for a listed tag, applies the
 * hit from DamageObject; on exit clears the mark.
 */
#include "level_elements/hazards/Water.h"

#include <algorithm>

#include "characters/CharacterController.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"

namespace {

// Objects without a CharacterController are passed over.
void SetOnWater(engine::Transform& ball, bool value) {
  if (auto* controller = ball.gameObject().GetComponent<CharacterController>()) controller->SetOnWater(value);
}

}  // namespace

void Water::TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) {
  if (simpleAudio) simpleAudio->Play(false);
  SetOnWater(triggerObject, true);
  // With an empty dieTag no entry is a hit.
  if (std::find(dieTag.begin(), dieTag.end(), triggerTag) != dieTag.end()) DamageTarget(triggerObject);
}

void Water::TriggerExit(const std::string&, engine::Transform& triggerObject) { SetOnWater(triggerObject, false); }

void Water::Fields(engine::data::FieldVisitor& f) {
  DamageObject::Fields(f);
  f("dieTag", dieTag);
  f("simpleAudio", simpleAudio);
}
