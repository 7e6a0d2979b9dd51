/*
 * Matches the collider to the sprite's size each frame, and lets the sheet block or pass bodies by
 * clearing or setting the collider's trigger flag around a fade.
 */
#include "level_elements/surfaces/Ice.h"

#include "platform/data/FieldVisitor.h"

void Ice::Update() {
  // The collider follows the sheet's drawn size, which designers and tweens change.
  if (!iceRenderer || !collider2D) return;
  collider2D->SetSize(iceRenderer->size);
  collider2D->SetOffset({});
}

void Ice::OnActive() {
  if (!iceRenderer) return;
  // The callback captures a copy of this reference instead of `this`, so it doesn't touch the Ice
  // when the fade ends.
  engine::Ref<engine::BoxCollider2D> collider = collider2D;
  _fade.To(*iceRenderer, 1.0f).OnComplete([collider] {
    if (collider) collider->SetTrigger(false);
  });
}

void Ice::DeActive() {
  if (collider2D) collider2D->SetTrigger(true);
  if (iceRenderer) _fade.To(*iceRenderer, 0.0f);
}

void Ice::Fields(engine::data::FieldVisitor& f) {
  f("iceRenderer", iceRenderer);
  f("collider2D", collider2D);
}
