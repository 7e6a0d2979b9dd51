#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/object/GameObject.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {
namespace {

constexpr float kStopSpeed = 1.0f;     // canvas units per second: slower stops the glide
constexpr float kVelocityBlend = 10.0f;  // per second: how fast the drag's speed follows the finger

// A rectangle of `of` in the local units of `in`, through the screen.
Rect RectIn(const RectTransform& of, const RectTransform& in) {
  Vec2 corners[4];
  of.GetScreenCorners(corners);
  Rect out{in.ScreenToLocal(corners[0]), in.ScreenToLocal(corners[0])};
  for (const Vec2& c : corners) {
    const Vec2 p = in.ScreenToLocal(c);
    out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
    out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
  }
  return out;
}

}  // namespace

void ScrollView::Fields(data::FieldVisitor& f) {
  f("content", content);
  f("viewport", viewport);
  f("horizontal", horizontal);
  f("vertical", vertical);
  f("inertia", inertia);
  f("decelerationRate", decelerationRate);
  f("scrollSensitivity", scrollSensitivity);
  f("keyStep", keyStep);
  f("dragThreshold", dragThreshold);
  f("onValueChanged", onValueChanged);
}

RectTransform* ScrollView::Viewport() const { return viewport ? viewport.get() : GetComponent<RectTransform>(); }
RectTransform* ScrollView::Content() const { return content.get(); }
Vec2 ScrollView::Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

Rect ScrollView::ViewRect() const {
  const RectTransform* view = Viewport();
  return view ? view->rect() : Rect{};
}

Rect ScrollView::ContentRect() const {
  const RectTransform* view = Viewport();
  const RectTransform* c = Content();
  return view && c ? RectIn(*c, *view) : Rect{};
}

Vec2 ScrollView::scrollOffset() const {
  const Rect view = ViewRect(), c = ContentRect();
  return {view.min.x - c.min.x, c.max.y - view.max.y};
}

Vec2 ScrollView::maxScrollOffset() const {
  const Vec2 room = ContentRect().size() - ViewRect().size();
  return {std::max(0.0f, room.x), std::max(0.0f, room.y)};
}

bool ScrollView::SetOffset(Vec2 offset) {
  RectTransform* view = Viewport();
  RectTransform* c = Content();
  if (!view || !c) return false;
  const Vec2 now = scrollOffset(), most = maxScrollOffset();
  // Only the scrolling axes move; each is held between its two ends.
  const Vec2 wanted{horizontal ? std::clamp(offset.x, 0.0f, most.x) : now.x,
                    vertical ? std::clamp(offset.y, 0.0f, most.y) : now.y};
  const Vec2 move{now.x - wanted.x, wanted.y - now.y};  // the content's move, view units
  if (std::fabs(move.x) < 1e-4f && std::fabs(move.y) < 1e-4f) return false;
  const Transform* parent = c->transform().parent();
  if (!parent) return false;
  // From view units to the units of the content's parent.
  const Vec3 from = view->transform().TransformPoint({0.0f, 0.0f, 0.0f});
  const Vec3 to = view->transform().TransformPoint({move.x, move.y, 0.0f});
  const Vec2 local = (parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from)).xy();
  c->SetAnchoredPosition(c->anchoredPosition() + local);
  onValueChanged.Invoke();
  return true;
}

Vec2 ScrollView::normalizedPosition() const {
  const Vec2 offset = scrollOffset(), most = maxScrollOffset();
  return {most.x > 0.0f ? std::clamp(offset.x / most.x, 0.0f, 1.0f) : 0.0f,
          most.y > 0.0f ? std::clamp(1.0f - offset.y / most.y, 0.0f, 1.0f) : 1.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
  const Vec2 most = maxScrollOffset();
  SetOffset({std::clamp(p.x, 0.0f, 1.0f) * most.x, (1.0f - std::clamp(p.y, 0.0f, 1.0f)) * most.y});
}

void ScrollView::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollView::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollView::ScrollBy(Vec2 delta) {
  const Vec2 axes = Axes();
  SetOffset(scrollOffset() + Vec2{-delta.x * axes.x, delta.y * axes.y});
}

bool ScrollView::ScrollIntoView(const RectTransform& target) {
  const RectTransform* c = Content();
  const RectTransform* view = Viewport();
  if (!c || !view || !target.transform().IsChildOf(c->transform())) return false;
  const Rect t = RectIn(target, *view), v = ViewRect();
  Vec2 move;  // of the content, view units
  // Top-left first: a target larger than the view shows its start.
  if (t.max.y > v.max.y) move.y = v.max.y - t.max.y;
  else if (t.min.y < v.min.y) move.y = std::min(v.min.y - t.min.y, v.max.y - t.max.y);
  if (t.min.x < v.min.x) move.x = v.min.x - t.min.x;
  else if (t.max.x > v.max.x) move.x = std::max(v.max.x - t.max.x, v.min.x - t.min.x);
  StopMovement();
  ScrollBy(move);
  return true;
}

bool ScrollView::KeyScroll(Vec2 direction) {
  const Vec2 step{direction.x * keyStep, direction.y * keyStep};
  const Vec2 axes = Axes();
  if (step.x * axes.x == 0.0f && step.y * axes.y == 0.0f) return false;
  StopMovement();
  // Screen directions, y down: Down shows what is below, so the content rises.
  ScrollBy({-step.x, step.y});
  return true;
}

ScrollView* ScrollView::For(FocusGroup& group) {
  if (Selectable* focused = group.focused())
    if (ScrollView* around = focused->gameObject().GetComponentInParent<ScrollView>()) return around;
  for (ScrollView* view : group.gameObject().GetComponentsInChildren<ScrollView>())
    if (view->isActiveAndEnabled()) return view;
  return nullptr;
}

Vec2 ScrollView::ScreenToView(Vec2 screen) const {
  const RectTransform* view = Viewport();
  return view ? view->ScreenToLocal(screen) : screen;
}

void ScrollView::OnPointerDown(const PointerEventData& data) {
  if (data.fromBinding || pressPointer_ >= 0) return;
  pressPointer_ = data.pointerId;
  lastPointer_ = ScreenToView(data.point.screen);
  frameMove_ = {};
  StopMovement();
}

void ScrollView::OnDrag(const PointerEventData& data) {
  if (data.pointerId != pressPointer_) return;
  if (dragPointer_ < 0) {
    const Vec2 moved = data.point.screen - data.pressPoint.screen;
    const Vec2 axes = Axes();
    if (std::hypot(moved.x * axes.x, moved.y * axes.y) < dragThreshold) return;
    TakePointer(data.pointerId);
    lastPointer_ = ScreenToView(data.point.screen);
    return;
  }
  const Vec2 now = ScreenToView(data.point.screen);
  const Vec2 delta = now - lastPointer_;
  lastPointer_ = now;
  frameMove_ = frameMove_ + delta;
  ScrollBy(delta);
}

void ScrollView::OnPointerUp(const PointerEventData& data) {
  // A hand-over (see TakePointer) reads pressed: the pointer is still held.
  if (data.pointerId != pressPointer_ || data.pressed) return;
  pressPointer_ = -1;
  dragPointer_ = -1;
  if (!inertia) StopMovement();
}

void ScrollView::OnScroll(const PointerEventData& data) {
  Vec2 notches = data.scrollDelta;
  // A wheel that only turns up and down scrolls a sideways view.
  if (horizontal && !vertical && notches.x == 0.0f) notches.x = -notches.y;
  StopMovement();
  ScrollBy({-notches.x * scrollSensitivity, -notches.y * scrollSensitivity});
}

void ScrollView::TakePointer(int pointer) {
  dragPointer_ = pointer;
  Graphic* own = GetComponent<Graphic>();
  if (own && own->Raycastable()) Input(engine()).pointers().Transfer(pointer, *own);
}

void ScrollView::OnDisable() {
  pressPointer_ = -1;
  dragPointer_ = -1;
  StopMovement();
}

void ScrollView::LateUpdate() {
  const float dt = engine().time().unscaledDeltaTime();
  // The element the pointer pressed may be gone (a tab rebuilt under the
  // finger): its release will never come, so the press ends here.
  if (pressPointer_ >= 0 && !Input(engine()).pointers().pressedBy(pressPointer_)) {
    pressPointer_ = -1;
    dragPointer_ = -1;
  }
  if (dragging()) {
    // The drag's speed, smoothed, so a finger that stops before lifting leaves little glide.
    const Vec2 speed = frameMove_ / dt;
    velocity_ = velocity_ + (speed - velocity_) * std::min(1.0f, dt * kVelocityBlend);
    frameMove_ = {};
  } else if (velocity_ != Vec2{}) {
    Glide(dt);
  }
  SetOffset(scrollOffset());  // the content may have changed size: keep it clamped
  FollowFocus();
}

void ScrollView::Glide(float dt) {
  velocity_ = velocity_ * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
  if (std::hypot(velocity_.x, velocity_.y) < kStopSpeed) {
    StopMovement();
    return;
  }
  const Vec2 before = scrollOffset();
  ScrollBy(velocity_ * dt);
  const Vec2 after = scrollOffset();
  // An end stops the glide on that axis.
  if (std::fabs(after.x - before.x) < std::fabs(velocity_.x * dt) * 0.5f) velocity_.x = 0.0f;
  if (std::fabs(after.y - before.y) < std::fabs(velocity_.y * dt) * 0.5f) velocity_.y = 0.0f;
}

void ScrollView::FollowFocus() {
  if (Input(engine()).lastInputKind() == InputKind::Touch) return;
  FocusGroup* group = Focus(engine()).ActiveGroup();
  Selectable* focused = group ? group->focused() : nullptr;
  if (!focused || focused == followed_.get()) return;
  const RectTransform* target = focused->GetComponent<RectTransform>();
  if (target && ScrollIntoView(*target)) followed_ = Ref<Component>(focused);
}

}  // namespace engine::ui
