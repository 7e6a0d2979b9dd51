#include "characters/CharacterMagnetic.h"

#include "characters/CharacterController.h"
#include "platform/data/FieldVisitor.h"

void CharacterMagnetic::Init(CharacterController& controller) {
  _controller = engine::Ref<CharacterController>(&controller);
}

void CharacterMagnetic::ActiveMagnetic(bool active) {
  if (magnetic) magnetic->SetActive(active);
}

void CharacterMagnetic::Fields(engine::data::FieldVisitor& f) { f("magnetic", magnetic); }
