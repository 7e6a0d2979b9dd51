/*
 * Turns widget events into visible feedback on a demo screen. Event handlers bump a counter or
 * flip a flag and rewrite their label at once, while the frame update polls the toggle group and
 * the joystick and runs the skin clock. The button and the clock share one path that advances the
 * skin index, restarts the clock and redresses both lists of balls. The marker and the skin clock
 * run on unscaled time, so a time scale of zero does not stop them. Scene references are tested
 * before use, so a scene that lacks a widget loses just that part.
 */
#include "ui/widgets/WidgetShowcase.h"

#include <algorithm>
#include <string>

#include "characters/looks/BallAnimationNames.h"
#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/object/WeakCall.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTween.h"

using looks::BallAnimationNames;
using engine::ui::TextFormat;
using engine::ui::UiTween;

namespace {

constexpr std::string_view kRedSuffix = "_1";
constexpr std::string_view kBlueSuffix = "_2";

// Every skin S that has a red "S_1", in the data's order.
std::vector<std::string> BallSkins(const engine::SkeletonData& data) {
  // "12_1" and "12_2" give one entry, "12", because only the red name is matched. The size test
  // drops a name that is nothing but the suffix, which would leave an empty skin name.
  std::vector<std::string> skins;
  for (const std::string& name : data.SkinNames())
    if (name.size() > kRedSuffix.size() && name.ends_with(kRedSuffix)) skins.push_back(name.substr(0, name.size() - kRedSuffix.size()));
  return skins;
}

// A jump, then a breathing idle, with the skin's showcase loop when it has one.
void Dress(engine::SkeletonGraphic& view, const std::string& skinName) {
  // A refused skin ends the call before the animations are touched, so the view keeps what it was
  // playing.
  if (!view.SetInitialSkin(skinName)) return;
  view.Initialize();
  view.SetAnimation(0, BallAnimationNames::kJump, false);
  view.AddAnimation(0, BallAnimationNames::kIdles[0], true);
  // "12_1" is cut at its last underscore to "12", so both colourways look up the same loop. It
  // goes on track 3, where it plays along with the jump and idle queued on track 0.
  const std::string premium = BallAnimationNames::Premium(skinName.substr(0, skinName.rfind('_')));
  if (view.skeletonData && view.skeletonData->FindAnimation(premium)) view.SetAnimation(3, premium, true);
}

}  // namespace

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
  f("redBalls", redBalls);
  f("blueBalls", blueBalls);
  f("skinText", skinText);
  f("nextSkinButton", nextSkinButton);
  f("skinSeconds", skinSeconds);
  f("mouseHovers", mouseHovers);
}

// The old setting is saved before it is overwritten, and OnDisable puts it back, so the scene's
// choice does not outlive it.
void WidgetShowcase::OnEnable() {
  engine::InputSystem& input = engine::Input(engine());
  hoversBefore_ = input.mouseHovers;
  input.mouseHovers = mouseHovers;
}

void WidgetShowcase::OnDisable() { engine::Input(engine()).mouseHovers = hoversBefore_; }

// While disabled only the field changes; OnEnable applies it later. Writing to the input system
// then would undo what OnDisable restored.
void WidgetShowcase::SetMouseHovers(bool hovers) {
  mouseHovers = hovers;
  if (isActiveAndEnabled()) engine::Input(engine()).mouseHovers = hovers;
}

// The first red ball alone supplies the skin list for all the balls. Without it, or without its
// skeleton data, the list stays empty and the balls are never redressed.
void WidgetShowcase::Start() {
  const engine::SkeletonGraphic* first = redBalls.empty() ? nullptr : redBalls.front().get();
  if (first && first->skeletonData) skins_ = BallSkins(*first->skeletonData);
  if (nextSkinButton)
    nextSkinButton->onClick.AddListener(*this, [this] { NextSkin(); });
  DressBalls();
}

void WidgetShowcase::Update() {
  ShowTheme();
  MoveMarker();
  CycleSkins();
}

std::string WidgetShowcase::skinName() const { return skin_ < skins_.size() ? skins_[skin_] : std::string(); }

// The index wraps: with three skins, 2 becomes (2 + 1) % 3 = 0. The empty test also keeps the
// modulo from dividing by zero.
void WidgetShowcase::NextSkin() {
  if (skins_.empty()) return;
  skin_ = (skin_ + 1) % skins_.size();
  DressBalls();
}

void WidgetShowcase::CycleSkins() {
  if (skinSeconds <= 0.0f) return;
  skinClock_ += engine().time().unscaledDeltaTime();
  if (skinClock_ >= skinSeconds) NextSkin();
}

void WidgetShowcase::DressBalls() {
  skinClock_ = 0.0f;  // a pressed button gives the new skin its full time
  const std::string skin = skinName();
  if (skin.empty()) return;
  for (const auto& view : redBalls)
    if (view) Dress(*view, skin + std::string(kRedSuffix));
  for (const auto& view : blueBalls)
    if (view) Dress(*view, skin + std::string(kBlueSuffix));
  if (skinText) skinText->SetFormat("Skin {0}", skin);
}

void WidgetShowcase::OnButtonClicked() {
  if (clickText) clickText->SetFormat("Clicks: {0}", ++clicks_);
}

void WidgetShowcase::OnJump() {
  ++jumps_;
  ShowHold();
}

// The flag is a reference to left_ or right_, so one helper serves all four enter and exit
// handlers.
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

// The flag flips at the press, not at the end of the fade, so a second press halfway turns the
// panel back. The running fade is killed first, or two of them would write the same alpha.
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
  // The marker's centre may go half the parent minus half the marker from the middle: 800 wide
  // with a marker of 100 gives -350 to 350. The marker must fit its parent, since std::clamp needs
  // its low bound not above the high one.
  const engine::Vec2 half = marker->ParentSize() * 0.5f - marker->size() * 0.5f;
  engine::Vec2 p = marker->anchoredPosition() + input * (markerSpeed * engine().time().unscaledDeltaTime());
  p = {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y)};
  marker->SetAnchoredPosition(p);
}

// A popup that is fading out is still active, so a call during that fade does nothing.
void WidgetShowcase::ShowPopup() {
  engine::GameObject* go = popup.get();
  if (!go || go->activeSelf()) return;
  go->SetActive(true);
  DressBalls();  // the previews jump in as it opens
  auto& tweens = engine().tweens();
  if (auto* group = go->GetComponent<engine::ui::CanvasGroup>()) {
    tweens.Kill(*group);
    group->alpha = 0.0f;
    UiTween::Fade(*group, 1.0f, kPopupSeconds).SetUpdate(true);
  }
  // Starts slightly small; OutBack carries the scale a little past 1 before it settles there.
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
  // Pointer blocking is restored before the popup is hidden, because ShowPopup does not set it and
  // the next opening would ignore presses.
  UiTween::Fade(*group, 0.0f, kPopupSeconds).SetUpdate(true).OnComplete(engine::WeakCall(*go, [](engine::GameObject& target) {
    if (auto* g = target.GetComponent<engine::ui::CanvasGroup>()) g->blocksRaycasts = true;
    target.SetActive(false);
  }));
}

void WidgetShowcase::OnBack() {
  if (backText) backText->SetFormat("Back key: {0}", ++backs_);
}
