/*
 * Turns pointer events into scene-wired events and a scale tween on targetGraphic. No interactable
 * state is consulted, and the events are raised even when there is no graphic to scale.
 */
#include "ui/widgets/CustomButton.h"

#include "platform/app/Engine.h"

void CustomButton::Fields(engine::data::FieldVisitor& f) {
  f("targetGraphic", targetGraphic);
  f("onClick", onClick);
  f("onEnter", onEnter);
  f("onExit", onExit);
}

void CustomButton::ScaleTo(float scale) {
  engine::Transform* target = targetGraphic.get();
  if (!target) return;
  auto& tweens = engine().tweens();
  tweens.Kill(*target);
  tweens.Scale(*target, engine::Vec3(scale, scale, scale), kDuration).SetEase(engine::Ease::InOutSine).SetUpdate(true);
}

void CustomButton::OnPointerDown(const engine::PointerEventData&) {
  ScaleTo(kPressedScale);
  onClick.Invoke();
}

void CustomButton::OnPointerEnter(const engine::PointerEventData&) {
  onEnter.Invoke();
  // onEnter has already been raised for a repeated enter; the flag holds back just the shrink
  // until an exit clears it.
  if (_isEnter) return;
  _isEnter = true;
  ScaleTo(kPressedScale);
}

void CustomButton::OnPointerExit(const engine::PointerEventData&) {
  onExit.Invoke();
  _isEnter = false;
  ScaleTo(1.0f);
}
