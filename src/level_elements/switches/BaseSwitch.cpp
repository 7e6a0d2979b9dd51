/*
 * Holds the steps that concrete switches share: changing state, notifying the platform and
 * listeners, and tweening the moving part. A derived switch asks WillShowCinematic about the
 * coming state, freezes the level if needed, then calls Animate with a callback that ends in
 * SwitchOn or SwitchOff.
 */
#include "level_elements/switches/BaseSwitch.h"

#include "level/GamePlayController.h"
#include "level_elements/platforms/TriggerPlatform.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"

void BaseSwitch::SwitchOn(engine::Ref<engine::Transform> target) {
  _isOn = true;
  if (triggerPlatform) triggerPlatform->SwitchOn(target);
  switchOn.Invoke();
}

void BaseSwitch::SwitchOff(engine::Ref<engine::Transform> target) {
  _isOn = false;
  if (triggerPlatform) triggerPlatform->SwitchOff(target);
  switchOff.Invoke();
}

bool BaseSwitch::WillShowCinematic(bool newState) const {
  return triggerPlatform && triggerPlatform->CanSwitchByCinematic(newState);
}

void BaseSwitch::FreezeForCinematic() {
  if (GamePlayController* level = GamePlayController::Instance()) level->PauseForCinematic(true);
}

void BaseSwitch::Animate(const MakeTween& make, std::function<void()> done) {
  // Without a part, `done` runs inside this call, so the state has already changed when Animate
  // returns; with one, it changes when the tween completes.
  if (!switchObj) {
    done();
    return;
  }
  make(engine().tweens(), *switchObj, actionDuration)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(true)
      .OnComplete(std::move(done));
}

void BaseSwitch::Fields(engine::data::FieldVisitor& f) {
  ObjectTrigger::Fields(f);
  f("triggerPlatform", triggerPlatform);
  f("switchObj", switchObj);
  f("actionDuration", actionDuration);
  f("switchOn", switchOn);
  f("switchOff", switchOff);
  f("_isOn", _isOn);
}
