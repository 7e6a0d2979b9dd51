/*
 * Switches a ball's marker, particles and audio listener together when control of it changes;
 * hiding the ball touches the marker alone. Each reference is tested separately, so a ball without
 * one still switches the others.
 */
#include "characters/CharacterSelected.h"

#include "characters/CharacterController.h"
#include "platform/data/FieldVisitor.h"

void CharacterSelected::Init(CharacterController& controller) {
  _controller = engine::Ref<CharacterController>(&controller);
}

void CharacterSelected::OnCharacterSelected() { Select(true); }

void CharacterSelected::OnCharacterUnSelected() { Select(false); }

void CharacterSelected::Select(bool on) {
  if (selected) selected->SetActive(on);
  if (particle) particle->SetActive(on);
  if (audio) audio->SetEnabled(on);
}

void CharacterSelected::HideBall(bool isHide) {
  if (selected) selected->SetActive(!isHide);
}

void CharacterSelected::Fields(engine::data::FieldVisitor& f) {
  f("selected", selected);
  f("particle", particle);
  f("audio", audio);
}
