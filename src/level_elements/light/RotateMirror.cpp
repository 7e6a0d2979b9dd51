/*
 * Sets a mirror's angle from a handle every frame: local x 0.5 gives 45 degrees.
 */
#include "level_elements/light/RotateMirror.h"

#include "platform/data/FieldVisitor.h"

void RotateMirror::Update() {
  if (mover && mirror) mirror->SetLocalRotation(mover->localPosition().x * 0.5f * 180.0f);
}

void RotateMirror::Fields(engine::data::FieldVisitor& f) {
  f("mover", mover);
  f("mirror", mirror);
}
