/*
 * Turns key, d-pad and stick state into focus moves and presses on one focus group at a time. The
 * accessor creates the navigator on first use and pushes a hook onto the engine's input list, and
 * each call of that hook is one pass of Run. A pass reads the direction, picks the group, moves
 * its focus or scrolls, presses the focused control and then sets the highlight. The group list
 * and the last stick position carry over between passes.
 */
#include "platform/ui/FocusNavigator.h"

#include <memory>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiContext.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

// Shares ownership, so the navigator stays alive for as long as the hook can be called.
struct FocusNavigator::Hook {
  std::shared_ptr<FocusNavigator> navigator;
  void operator()() const { navigator->Run(); }
};

FocusNavigator& Focus(Engine& engine) {
  UiSystem& ui = Ui(engine);
  if (ui.focus_) return *ui.focus_;
  Input(engine);  // first, so its events are applied before the navigator reads them
  ui.focus_.reset(new FocusNavigator(engine));
  engine.hooks().input.push_back(FocusNavigator::Hook{ui.focus_});
  return *ui.focus_;
}

void FocusNavigator::Add(FocusGroup& group) {
  // Removing first keeps a group from being listed twice and moves a group added again to the end,
  // where it wins ties in ActiveGroup.
  Remove(group);
  groups_.emplace_back(group);
}

void FocusNavigator::Remove(FocusGroup& group) {
  std::erase_if(groups_, [&group](const Ref<FocusGroup>& g) { return !g || g.get() == &group; });
}

FocusGroup* FocusNavigator::ActiveGroup() const {
  FocusGroup* best = nullptr;
  int bestOrder = 0;
  for (const Ref<FocusGroup>& ref : groups_) {
    FocusGroup* group = ref.get();
    if (!group || !group->isActiveAndEnabled() || group->gameObject().IsDestroying()) continue;
    const UiContext context = UiContext::Of(group->gameObject());
    if (!context.visible) continue;
    // With >=, a later entry wins a tie: orders 5, 7, 7 pick the third group.
    if (!best || context.sortingOrder >= bestOrder) {
      best = group;
      bestOrder = context.sortingOrder;
    }
  }
  return best;
}

Vec2 FocusNavigator::Direction(const InputState& state) {
  const bool shift = state.GetKey(Key::LeftShift) || state.GetKey(Key::RightShift);
  auto key = [&](Key k) { return !shift && state.GetKeyDown(k); };
  auto pad = [&](GamepadButton b) { return state.GetPadButtonDown(b); };
  // The stick steps once per push past the threshold, like a d-pad press.
  auto side = [](float v) { return v > kStickThreshold ? 1.0f : (v < -kStickThreshold ? -1.0f : 0.0f); };
  const Vec2 stick{side(state.GetPadAxis(GamepadAxis::LeftX)), side(state.GetPadAxis(GamepadAxis::LeftY))};
  // Nonzero only when the side changes: readings 0.2, 0.7, 0.9, 0.1, 0.7 step on the second and
  // the fifth.
  const Vec2 step{stick.x != stick_.x ? stick.x : 0.0f, stick.y != stick_.y ? stick.y : 0.0f};
  stick_ = stick;
  // Sideways is tested before up and down, so a diagonal push gives one horizontal step.
  if (key(Key::Left) || pad(GamepadButton::DpadLeft) || step.x < 0.0f) return {-1.0f, 0.0f};
  if (key(Key::Right) || pad(GamepadButton::DpadRight) || step.x > 0.0f) return {1.0f, 0.0f};
  if (key(Key::Up) || pad(GamepadButton::DpadUp) || step.y < 0.0f) return {0.0f, -1.0f};
  if (key(Key::Down) || pad(GamepadButton::DpadDown) || step.y > 0.0f) return {0.0f, 1.0f};
  return {};
}

bool FocusNavigator::SubmitPressed(const InputState& state) {
  return state.GetKeyDown(Key::Enter) || state.GetKeyDown(Key::Space) || state.GetPadButtonDown(GamepadButton::South);
}

void FocusNavigator::Press(Selectable& target) {
  PointerRouter& router = Input(engine_).pointers();
  Graphic* graphic = target.GetComponent<Graphic>();
  if (graphic && router.IsRegistered(*graphic)) {
    const Vec2 at = graphic->controlAnchor();
    router.PressOn(kPointer, *graphic, at);
    router.Up(kPointer, at, false);
    return;
  }
  // The router has no registered graphic to press here, so the control gets the click alone,
  // without Enter, Down or Up.
  PointerEventData data;
  data.pointerId = kPointer;
  data.fromBinding = true;
  target.OnPointerClick(data);
}

void FocusNavigator::Run() {
  InputSystem& input = Input(engine_);
  const InputState& state = input.state();
  // Read before the early return below, so a stick push made while no group shows is used up and
  // does not move the focus later.
  const Vec2 direction = Direction(state);
  FocusGroup* active = ActiveGroup();
  // By index, each entry read afresh: hiding a highlight touches no group list,
  // but a stale entry must not bite.
  for (size_t i = 0; i < groups_.size(); ++i)
    if (FocusGroup* g = groups_[i].get(); g && g != active) g->ShowHighlight(false);
  if (!active) return;
  const Ref<FocusGroup> group(active);
  group->EnsureFocus();
  // Nothing that way: a scroll view around the focus (or in the group) scrolls instead.
  if (direction != Vec2{} && !group->Move(direction))
    if (ScrollView* view = ScrollView::For(*group)) view->KeyScroll(direction);
  // Comes after the move, so a direction and a submit in the same pass press the newly focused
  // control.
  if (SubmitPressed(state))
    if (Selectable* target = group->focused()) Press(*target);
  // The press may have closed or destroyed the group.
  if (group) group->ShowHighlight(input.lastInputKind() != InputKind::Touch);
}

}  // namespace engine::ui
