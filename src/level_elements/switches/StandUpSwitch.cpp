/*
 * Counts the bodies on a plate and moves it between two marker positions. An entry starts the
 * press, whose end calls SwitchOn; the exit that empties the plate starts the release, whose end
 * calls SwitchOff.
 */
#include "level_elements/switches/StandUpSwitch.h"

#include <iostream>

#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"

void StandUpSwitch::Start() {
  if (off) off->gameObject().SetActive(false);
  if (on) on->gameObject().SetActive(false);
  const engine::Ref<engine::Transform>& rest = _isOn ? on : off;
  if (switchObj && rest) switchObj->SetPosition(rest->position());
}

void StandUpSwitch::TriggerEnter(const std::string&, engine::Transform& triggerObject) {
  ++_countTrigger;
  if (WillShowCinematic(true)) {
    std::clog << "can switch\n";
    FreezeForCinematic();
  }
  // Every entry presses again, also when the plate is already down.
  const engine::Ref<StandUpSwitch> self(this);
  const engine::Ref<engine::Transform> ball(triggerObject);
  Animate(PlateTo(on), [self, ball] {
    if (self) self->SwitchOn(ball);
  });
  PlaySound();
}

void StandUpSwitch::TriggerExit(const std::string&, engine::Transform& triggerObject) {
  // With two bodies, the first exit leaves 1 and returns; the second reaches 0 and releases. The
  // reset below matters after an unmatched exit: from -1, two entries would give only 1, and the
  // first to leave would release the plate.
  if (--_countTrigger > 0) return;
  _countTrigger = 0;
  if (WillShowCinematic(false)) FreezeForCinematic();
  const engine::Ref<StandUpSwitch> self(this);
  const engine::Ref<engine::Transform> ball(triggerObject);
  Animate(PlateTo(off), [self, ball] {
    if (!self) return;
    self->SwitchOff(ball);
    self->PlaySound();
  });
}

BaseSwitch::MakeTween StandUpSwitch::PlateTo(const engine::Ref<engine::Transform>& marker) const {
  return [marker](engine::TweenManager& tweens, engine::Transform& plate, float duration) {
    // Without a marker the tween still runs its full duration in place, so the state change keeps
    // its timing.
    return tweens.Move(plate, marker ? marker->position() : plate.position(), duration);
  };
}

void StandUpSwitch::PlaySound() {
  if (simpleAudio) simpleAudio->Play(false);
}

void StandUpSwitch::Fields(engine::data::FieldVisitor& f) {
  BaseSwitch::Fields(f);
  f("off", off);
  f("on", on);
  f("simpleAudio", simpleAudio);
}
