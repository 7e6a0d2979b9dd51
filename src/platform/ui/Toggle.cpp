/*
 * Switching works on two levels. Set applies the group's refusal to lose its last toggle, then
 * Assign changes the value, has the group turn the others off, updates the graphic and announces.
 * The group calls Assign on its members directly, so its own switching is never refused.
 * Membership of the group's list follows enabling and disabling, while the reference to the group
 * stays.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::Fields(data::FieldVisitor& f) {
  Selectable::Fields(f);
  f("isOn", isOn_);
  f("group", group_);
  f("graphic", graphic);
  f("toggleTransition", toggleTransition);
  f("onValueChanged", onValueChanged);
}

ToggleGroup* Toggle::group() const { return group_.get(); }

bool Toggle::InActiveGroup() const {
  const ToggleGroup* g = group_.get();
  return g && g->isActiveAndEnabled();
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  // Asked before anything changes: with A on and B off, A.Set(false) finds no other toggle on and
  // returns, so neither the graphic nor the event reacts.
  if (!value && InActiveGroup() && !group_->allowSwitchOff && !group_->AnyOtherOn(*this)) return;
  Assign(value, notify);
}

void Toggle::Assign(bool value, bool notify) {
  if (isOn_ == value) return;
  // Stored before the group and listeners run, so a nested call with the same value stops at the
  // check above.
  isOn_ = value;
  // The others go off (and hear it) before this one is announced.
  if (value && InActiveGroup()) group_->NotifyToggleOn(*this, notify);
  ShowGraphic(false);
  if (notify) onValueChanged.Invoke(value);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (group_.get() == newGroup) return;
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
  group_ = Ref<ToggleGroup>(newGroup);
  if (!newGroup) return;
  // A disabled toggle only keeps the reference; OnEnable registers it later.
  if (isActiveAndEnabled()) newGroup->RegisterToggle(*this);
  if (isOn_ && InActiveGroup()) newGroup->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) Set(!isOn_, true);
}

void Toggle::ShowGraphic(bool instant) {
  Graphic* g = graphic.get();
  if (!g) return;
  const bool fade = !instant && toggleTransition == ToggleTransition::Fade;
  g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, fade ? kFadeDuration : 0.0f, true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(*this);
    // Coming on in a group: the others make way, quietly, as a scene's start state settles.
    if (isOn_ && InActiveGroup()) g->NotifyToggleOn(*this, false);
  }
  ShowGraphic(true);
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

}  // namespace engine::ui

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::ToggleTransition>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {{0, "None"}, {1, "Fade"}};
  return kNames;
}
