/*
 * Gives a key to the level's collector at the matching ball's touch, then removes the pickup in
 * two steps around a timed wait. Other tags are ignored, so the wrong ball passes through without
 * effect.
 */
#include "level_elements/pickups/DoorKey.h"

#include "level/KeyCollector.h"
#include "level_elements/pickups/PickupSupport.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/tasks/TaskWait.h"

// A random start delay keeps the keys of a level from bobbing in step.
void DoorKey::Start() { pickups::StartHover(transform(), engine().random().Range(0.0f, MAX_HOVER_DELAY)); }

void DoorKey::TriggerEnter(const std::string& triggerTag, engine::Transform&) {
  if (triggerTag == collisionTag) OnTrigger();
}

engine::Task DoorKey::OnTrigger() {
  if (KeyCollector* keys = KeyCollector::Instance()) keys->CollectKey(collisionTag, transform().position());
  // Switched off before the wait: the object stays active for REMOVE_DELAY, and another touch
  // would otherwise collect the key again.
  if (Collider2D) Collider2D->SetEnabled(false);
  if (keyUi) keyUi->SetActive(false);
  if (effect) effect->SetActive(true);
  pickups::PlayOnce(simpleAudio);
  co_await engine::WaitSeconds(REMOVE_DELAY);
  gameObject().SetActive(false);
}

void DoorKey::Fields(engine::data::FieldVisitor& f) {
  ObjectTrigger::Fields(f);
  f("collisionTag", collisionTag);
  f("simpleAudio", simpleAudio);
  f("keyUi", keyUi);
  f("effect", effect);
}
