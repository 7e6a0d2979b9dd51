#include "ui/widgets/WidgetShowcase.h"

#include <algorithm>
#include <string>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTween.h"

using engine::ui::TextFormat;
using engine::ui::UiTween;

void WidgetShowcase::Fields(engine::data::FieldVisitor& f) {
  f("clickText", clickText);
  f("holdText", holdText);
  f("themeGroup", themeGroup);
  f("themeText", themeText);
  f("fadeGroup", fadeGroup);
  f("fadeLabel", fadeLabel);
  f("tapText", tapText);
  f("joystick", joystick);
  f("marker", marker);
  f("joystickText", joystickText);
  f("markerSpeed", markerSpeed);
  f("popup", popup);
  f("backText", backText);
  f("mouseHovers", mouseHovers);
}

void WidgetShowcase::OnEnable() {
  engine::InputSystem& input = engine::Input(engine());
  hoversBefore_ = input.mouseHovers;
  input.mouseHovers = mouseHovers;
}

void WidgetShowcase::OnDisable() { engine::Input(engine()).mouseHovers = hoversBefore_; }

void WidgetShowcase::SetMouseHovers(bool hovers) {
  mouseHovers = hovers;
  if (isActiveAndEnabled()) engine::Input(engine()).mouseHovers = hovers;
}

void WidgetShowcase::Update() {
  ShowTheme();
  MoveMarker();
}

void WidgetShowcase::OnButtonClicked() {
  if (clickText) clickText->SetFormat("Clicks: {0}", ++clicks_);
}

void WidgetShowcase::OnJump() {
  ++jumps_;
  ShowHold();
}

void WidgetShowcase::SetHeld(bool& flag, bool held) {
  flag = held;
  ShowHold();
}

void WidgetShowcase::ShowHold() {
  if (!holdText) return;
  auto state = [](bool held) { return held ? "held" : "-"; };
  holdText->SetFormat("Left: {0}   Right: {1}   Jumps: {2}", state(left_), state(right_), jumps_);
}

void WidgetShowcase::ShowTheme() {
  if (!themeGroup || !themeText) return;
  const engine::ui::Toggle* on = themeGroup->GetFirstActiveToggle();
  themeText->SetFormat("Theme: {0}", on ? on->gameObject().name : std::string("none"));
}

void WidgetShowcase::ToggleFade() {
  if (!fadeGroup) return;
  faded_ = !faded_;
  engine().tweens().Kill(*fadeGroup);
  UiTween::Fade(*fadeGroup, faded_ ? kFadedAlpha : 1.0f, kFadeSeconds).SetUpdate(true);
  // A faded panel lets pointers through and refuses its buttons.
  fadeGroup->interactable = !faded_;
  fadeGroup->blocksRaycasts = !faded_;
  if (fadeLabel) fadeLabel->SetText(faded_ ? "Fade in" : "Fade out");
}

void WidgetShowcase::OnPanelTap() {
  if (tapText) tapText->SetFormat("Taps: {0}", ++taps_);
}

void WidgetShowcase::MoveMarker() {
  if (!joystick || !marker) return;
  const engine::Vec2 input = joystick->input();
  if (joystickText) joystickText->SetFormat("Input ({0:F2}, {1:F2})", input.x, input.y);
  const engine::Vec2 half = marker->ParentSize() * 0.5f - marker->size() * 0.5f;
  engine::Vec2 p = marker->anchoredPosition() + input * (markerSpeed * engine().time().unscaledDeltaTime());
  p = {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y)};
  marker->SetAnchoredPosition(p);
}

void WidgetShowcase::ShowPopup() {
  engine::GameObject* go = popup.get();
  if (!go || go->activeSelf()) return;
  go->SetActive(true);
  auto& tweens = engine().tweens();
  if (auto* group = go->GetComponent<engine::ui::CanvasGroup>()) {
    tweens.Kill(*group);
    group->alpha = 0.0f;
    UiTween::Fade(*group, 1.0f, kPopupSeconds).SetUpdate(true);
  }
  go->transform().SetLocalScale(engine::Vec3(0.9f, 0.9f, 1.0f));
  tweens.Scale(go->transform(), engine::Vec3(1.0f, 1.0f, 1.0f), kPopupSeconds).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void WidgetShowcase::ClosePopup() {
  engine::GameObject* go = popup.get();
  if (!go || !go->activeSelf()) return;
  auto* group = go->GetComponent<engine::ui::CanvasGroup>();
  if (!group) {
    go->SetActive(false);
    return;
  }
  group->blocksRaycasts = false;  // closing: no second press lands on it
  engine().tweens().Kill(*group);
  UiTween::Fade(*group, 0.0f, kPopupSeconds).SetUpdate(true).OnComplete([target = engine::Ref<engine::GameObject>(go)] {
    if (!target) return;
    if (auto* g = target->GetComponent<engine::ui::CanvasGroup>()) g->blocksRaycasts = true;
    target->SetActive(false);
  });
}

void WidgetShowcase::OnBack() {
  if (backText) backText->SetFormat("Back key: {0}", ++backs_);
}
