/*
 * Turns pointer events and the interactable flags into one of four states and fades the target
 * graphic to that state's tint. The pointer handlers keep the ids of the pointers over the control
 * and of those holding it, then call ShowState, which works the state out afresh and acts when it
 * differs from the one last shown. Update takes the same path for changes that arrive without an
 * event. Enabling and disabling apply the tint at once, with no fade.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiContext.h"

namespace engine::ui {
namespace {

void AddOnce(std::vector<int>& list, int pointer) {
  if (std::find(list.begin(), list.end(), pointer) == list.end()) list.push_back(pointer);
}

}  // namespace

void ColorBlock::Fields(data::FieldVisitor& f) {
  f("normalColor", normalColor);
  f("highlightedColor", highlightedColor);
  f("pressedColor", pressedColor);
  f("disabledColor", disabledColor);
  f("colorMultiplier", colorMultiplier);
  f("fadeDuration", fadeDuration);
}

void Selectable::Fields(data::FieldVisitor& f) {
  f("interactable", interactable);
  f("transition", transition);
  f("targetGraphic", targetGraphic);
  f("colors", colors);
}

bool Selectable::IsInteractable() const { return interactable && UiContext::Of(gameObject()).interactable; }

void Selectable::SetInteractable(bool value) {
  interactable = value;
  ShowState(false);
}

// Pressed needs one pointer in both lists: with pointer 0 in down_ and only pointer 1 in inside_
// the answer is Highlighted. Disabled is tested first, so it wins over a held pointer.
Selectable::State Selectable::state() const {
  if (!IsInteractable()) return State::Disabled;
  const bool pressedInside =
      std::any_of(down_.begin(), down_.end(), [this](int p) { return std::find(inside_.begin(), inside_.end(), p) != inside_.end(); });
  if (pressedInside) return State::Pressed;
  return inside_.empty() ? State::Normal : State::Highlighted;
}

void Selectable::OnPointerEnter(const PointerEventData& data) {
  AddOnce(inside_, data.pointerId);
  ShowState(false);
}

void Selectable::OnPointerExit(const PointerEventData& data) {
  std::erase(inside_, data.pointerId);
  ShowState(false);
}

void Selectable::OnPointerDown(const PointerEventData& data) {
  AddOnce(down_, data.pointerId);
  ShowState(false);
}

void Selectable::OnPointerUp(const PointerEventData& data) {
  std::erase(down_, data.pointerId);
  ShowState(false);
}

void Selectable::ShowState(bool instant) {
  // Both stamps are taken before the early return, so a change that leaves the state as it was
  // does not bring Update back here every frame.
  shownInteractable_ = interactable;
  shownInteractivity_ = Ui(engine()).interactivityVersion(engine().time().frameCount());
  const State now = state();
  if (!instant && now == shown_) return;
  shown_ = now;
  Graphic* graphic = targetGraphic.get();
  if (transition != SelectionTransition::ColorTint || !graphic) return;
  Color tint = colors.normalColor;
  if (now == State::Highlighted) tint = colors.highlightedColor;
  if (now == State::Pressed) tint = colors.pressedColor;
  if (now == State::Disabled) tint = colors.disabledColor;
  const float m = colors.colorMultiplier;
  // Each channel, alpha included, is capped at 1: with a multiplier of 2, 0.4 becomes 0.8 and 0.78
  // becomes 1.
  tint = {std::min(tint.r * m, 1.0f), std::min(tint.g * m, 1.0f), std::min(tint.b * m, 1.0f), std::min(tint.a * m, 1.0f)};
  graphic->CrossFadeColor(tint, instant ? 0.0f : colors.fadeDuration, true);
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() { ShowState(true); }

void Selectable::OnDisable() {
  // A control hidden while held gets no Up or Exit; it comes back unpressed.
  inside_.clear();
  down_.clear();
  // Must follow the clearing, since state() reads both lists.
  ShowState(true);
}

void Selectable::Update() {
  if (interactable == shownInteractable_ &&
      Ui(engine()).interactivityVersion(engine().time().frameCount()) == shownInteractivity_)
    return;
  ShowState(false);
}

}  // namespace engine::ui

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::SelectionTransition>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {{0, "None"}, {1, "ColorTint"}};
  return kNames;
}
