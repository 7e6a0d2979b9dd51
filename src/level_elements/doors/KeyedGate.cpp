/*
 * Turns a ball's entry and exit into gate moves, animation and sound. Both trigger handlers first
 * ask Admits, which compares the tag with the gate's colour and looks the key up in KeyCollector.
 * The derived gate then moves its leaves and calls ReportOpen or ReportClose, which pass the
 * colour on to GamePlayController.
 */
#include "level_elements/doors/KeyedGate.h"

#include "characters/CharacterController.h"
#include "level/GamePlayController.h"
#include "level/KeyCollector.h"
#include "platform/data/FieldVisitor.h"

void KeyedGate::Fields(engine::data::FieldVisitor& f) {
  ObjectTrigger::Fields(f);
  f("simpleAudio", simpleAudio);
  f("open", open);
  f("close", close);
  f("setKey", setKey);
}

// A gate without tags has an empty colour.
std::string KeyedGate::Colour() const { return collisionTags.empty() ? std::string() : collisionTags.front(); }

bool KeyedGate::Admits(const std::string& triggerTag) const {
  const KeyCollector* keys = KeyCollector::Instance();
  // Asked again on exit, which works because a collected key stays collected; otherwise the gate
  // would not close behind its ball.
  return triggerTag == Colour() && keys && keys->IsKeyCollected(triggerTag);
}

void KeyedGate::ReportOpen() const {
  if (GamePlayController* level = GamePlayController::Instance()) level->OpenGate(Colour());
}

void KeyedGate::ReportClose() const {
  if (GamePlayController* level = GamePlayController::Instance()) level->CloseGate(Colour());
}

void KeyedGate::TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) {
  if (!Admits(triggerTag)) return;
  OpenGate({}, {});
  if (auto* ball = triggerObject.gameObject().GetComponent<CharacterController>()) ball->PlayCallAnim();
  OntriggerPlaySound();
}

void KeyedGate::TriggerExit(const std::string& triggerTag, engine::Transform& triggerObject) {
  if (!Admits(triggerTag)) return;
  CloseGate({}, {});
  if (auto* ball = triggerObject.gameObject().GetComponent<CharacterController>()) ball->PlayIdle();
  if (!simpleAudio) return;
  // Cuts off a key or open sound still playing before the delayed close sound is queued.
  simpleAudio->Stop(false);
  simpleAudio->Play(close, false, CLOSE_SOUND_DELAY);
}

void KeyedGate::OntriggerPlaySound() {
  // Read before the flag is set, since the choice of sound below depends on the old value. The
  // flag is set even when the gate has no audio.
  const bool firstOpening = !_isPlayKey;
  _isPlayKey = true;
  if (!simpleAudio) return;
  if (!firstOpening) {
    simpleAudio->Stop(false);
    simpleAudio->Play(open, false, 0.0f);
    return;
  }
  // A key sound cut short by a newer sound (the ball left) is not followed by the open sound.
  simpleAudio->Play(setKey, false, 0.0f, [audio = simpleAudio, key = setKey, clip = open] {
    if (audio && audio->CurrentClip() == key.get()) audio->Play(clip, false, 0.0f);
  });
}
