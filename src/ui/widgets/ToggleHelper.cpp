/*
 * Fades two pictures in opposite directions as the toggle changes.
 */
#include "ui/widgets/ToggleHelper.h"

void ToggleHelper::Fields(engine::data::FieldVisitor& f) {
  f("onGroup", onGroup);
  f("offGroup", offGroup);
  f("toggle", toggle);
}

void ToggleHelper::Awake() {
  if (!toggle) return;
  toggle->onValueChanged.AddListener(*this, [this](bool isOn) { ApplyState(isOn); });
  // The listener hears only later changes, so the starting state is applied by hand.
  ApplyState(toggle->isOn());
}

void ToggleHelper::ApplyState(bool isOn) {
  if (onGroup) onGroup->CrossFadeAlpha(isOn ? 1.0f : 0.0f, kDuration, true);
  if (offGroup) offGroup->CrossFadeAlpha(isOn ? 0.0f : 1.0f, kDuration, true);
}
