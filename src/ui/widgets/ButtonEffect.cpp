/*
 * Scales its own object in answer to pointer events. Shrinking asks the Button beside it first,
 * while growing back does not, so a button disabled during a press still returns to full size.
 */
#include "ui/widgets/ButtonEffect.h"

#include "platform/app/Engine.h"
#include "platform/object/Transform.h"

void ButtonEffect::Awake() { _button = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>()); }

bool ButtonEffect::ButtonInteractable() const { return _button && _button->IsInteractable(); }

void ButtonEffect::ScaleTo(float scale) {
  auto& tweens = engine().tweens();
  // Without this, a quick press and release would leave two tweens writing the same scale.
  tweens.Kill(transform());
  tweens.Scale(transform(), engine::Vec3(scale, scale, scale), kDuration).SetEase(engine::Ease::InQuad).SetUpdate(true);
}

void ButtonEffect::OnPointerDown(const engine::PointerEventData&) {
  if (ButtonInteractable()) ScaleTo(kPressedScale);
}

void ButtonEffect::OnPointerEnter(const engine::PointerEventData&) {
  // An enter refused by a disabled button leaves _isEnter false, so a later enter can still shrink
  // it.
  if (!ButtonInteractable() || _isEnter) return;
  _isEnter = true;
  ScaleTo(kPressedScale);
}

void ButtonEffect::OnPointerExit(const engine::PointerEventData&) {
  _isEnter = false;
  ScaleTo(1.0f);
}

void ButtonEffect::OnPointerUp(const engine::PointerEventData&) { ScaleTo(1.0f); }
