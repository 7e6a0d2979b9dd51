/*
 * Flips a lever on touch: TriggerEnter picks the target angle from the current state, tweens
 * toward it, and changes the state in the completion callback.
 */
#include "level_elements/switches/JoyStickSwitch.h"

#include "platform/data/FieldVisitor.h"

void JoyStickSwitch::Start() {
  if (switchObj) switchObj->SetLocalRotation(_isOn ? onAngle : offAngle);
}

void JoyStickSwitch::TriggerEnter(const std::string&, engine::Transform& triggerObject) {
  // The flag is set on the touch itself, so a one-time lever already ignores further touches while
  // it is still turning.
  if (oneTime && _trigger) return;
  _trigger = true;
  // When off with onAngle 30, the lever turns to 30; a one-time lever touched from the left turns
  // to -30 instead.
  float angle = _isOn ? offAngle : onAngle;
  if (WillShowCinematic(!_isOn)) FreezeForCinematic();
  if (simpleAudio) simpleAudio->Play(false);
  // A one-time lever tips away from a ball that comes from the left.
  if (oneTime && triggerObject.position().x < transform().position().x) angle = -angle;
  const engine::Ref<JoyStickSwitch> self(this);
  const engine::Ref<engine::Transform> ball(triggerObject);
  Animate([angle](engine::TweenManager& tweens, engine::Transform& lever,
                  float duration) { return tweens.LocalRotate(lever, angle, duration); },
          [self, ball] {
            if (!self) return;
            if (self->IsOn())
              self->SwitchOff(ball);
            else
              self->SwitchOn(ball);
          });
}

void JoyStickSwitch::Fields(engine::data::FieldVisitor& f) {
  BaseSwitch::Fields(f);
  f("offAngle", offAngle);
  f("onAngle", onAngle);
  f("oneTime", oneTime);
  f("simpleAudio", simpleAudio);
}
