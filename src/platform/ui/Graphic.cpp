/*
 * Handles an element's tint and fade, its hit tests and the passing of pointer events to handlers.
 * While enabled, a graphic is registered with the pointer router; events that reach it go to the
 * handlers on the object HandlerOwner finds. Graphics that share an owner act as one target, with
 * one of them answering the hit and the greatest order among them ranking it. Tweens write the
 * tint and the fade alpha, and DrawColor multiplies both into the colour.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/PointerGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiContext.h"

namespace engine::ui {

void Graphic::Fields(data::FieldVisitor& f) {
  f("color", color);
  f("material", material);
  f("raycastTarget", raycastTarget);
  f("control", control);
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Rect Graphic::LocalRect() const {
  const RectTransform* rect = rectTransform();
  return rect ? rect->rect() : Rect{};
}

void Graphic::SetTint(Color tint) {
  // A fade still running would write over the new tint at its next update.
  tintTween_.Kill();
  tint_ = tint;
}

void Graphic::SetFadeAlpha(float alpha) {
  fadeTween_.Kill();
  fadeAlpha_ = alpha;
}

void Graphic::CrossFadeColor(Color tint, float duration, bool ignoreTimeScale) {
  // Setting the tint to its present value looks idle but stops the running fade where it stands,
  // so the new one starts from the colour on screen.
  SetTint(duration > 0.0f ? tint_ : tint);
  if (duration <= 0.0f) return;
  tintTween_ = engine()
                   .tweens()
                   .To<Color>(
                       *this, [this] { return tint_; }, [this](Color c) { tint_ = c; }, tint, duration)
                   .SetEase(Ease::Linear)
                   .SetUpdate(ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // Same trick as for the tint: a fade-out caught at 0.4 and asked to return to 1 goes on from
  // 0.4, without a jump.
  SetFadeAlpha(duration > 0.0f ? fadeAlpha_ : alpha);
  if (duration <= 0.0f) return;
  fadeTween_ = engine()
                   .tweens()
                   .To<float>(
                       *this, [this] { return fadeAlpha_; }, [this](float a) { fadeAlpha_ = a; }, alpha, duration)
                   .SetEase(Ease::Linear)
                   .SetUpdate(ignoreTimeScale);
}

Color Graphic::DrawColor(const UiContext& context) const {
  // Alphas multiply: 0.8 in color, 0.5 in the tint, 0.5 of fade and 1 from the groups draw at 0.2.
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * fadeAlpha_ * context.alpha};
}

bool Graphic::Raycastable() const {
  if (!raycastTarget || !isActiveAndEnabled() || IsDestroying()) return false;
  const UiContext context = UiContext::Of(gameObject());
  return context.visible && context.blocksRaycasts;
}

bool Graphic::Contains(Vec2 screen) const {
  const RectTransform* rect = GetComponent<RectTransform>();
  return rect && rect->ContainsScreenPoint(screen) && RectMask::ClipFor(gameObject()).Contains(screen);
}

bool Graphic::HitTest(const PointerPoint& point) const {
  if (!Raycastable()) return false;
  const GameObject* owner = HandlerOwner();
  if (!owner) return Contains(point.screen);
  // The group's first graphic answers for all of them; the others stay silent
  // (and cheap: a list of many cells under one handler is hit-tested once).
  return PointerGroup::FirstGraphicOf(*owner) == this && PointerGroup::AnyContains(*owner, point.screen);
}

const GameObject* Graphic::HandlerOwner() const {
  const uint64_t version = Transform::hierarchyVersion();
  // The second test catches an owner that has gone although the version is unchanged. ownerFound_
  // tells that case from having found no owner at all, which is a valid cached answer and needs no
  // new search.
  if (version != ownerVersion_ || (ownerFound_ && !owner_)) {
    const GameObject* owner = PointerGroup::HandlerObject(gameObject());
    owner_ = Ref<const GameObject>(owner);
    ownerFound_ = owner != nullptr;
    ownerVersion_ = version;
  }
  return owner_.get();
}

PointerOrder Graphic::OwnOrder() const { return {UiContext::Of(gameObject()).sortingOrder, sortingOrder}; }

PointerOrder Graphic::pointerOrder() const {
  const GameObject* owner = HandlerOwner();
  if (!owner) return OwnOrder();
  // The graphic that answers for the group need not be the one drawn on top, so each member
  // reports the greatest order of them all.
  PointerOrder top = OwnOrder();
  PointerGroup::ForEachGraphic(*owner, [&top](const Graphic& g) { top = std::max(top, g.OwnOrder()); });
  return top;
}

Vec2 Graphic::controlAnchor() const {
  const RectTransform* rect = rectTransform();
  return rect ? rect->ScreenCenter() : transform().position().xy();
}

void Graphic::Send(const GameObject& owner, Handler handler, const PointerEventData& data, PointerGroup::Question only) {
  // Looked up again before each call: a handler may disable or destroy another.
  PointerGroup::Handlers(owner).ForEach([&](const Ref<Component>& ref) {
    Component* c = ref.get();
    if (!c || c->IsDestroying() || !c->isActiveAndEnabled()) return;
    auto* h = dynamic_cast<IPointerHandler*>(c);
    // A null question sends to every enabled handler. Otherwise each handler is asked in turn, so
    // a button beside a scroll view does not hear a drag meant for the scroll view.
    if (h && (!only || (h->*only)())) (h->*handler)(data);
  });
}

void Graphic::Forward(Handler handler, const PointerEventData& data) const {
  if (const GameObject* owner = HandlerOwner()) Send(*owner, handler, data);
}

void Graphic::ForwardDrag(Handler handler, const PointerEventData& data) const {
  const GameObject* owner = HandlerOwner();
  if (!owner) return;
  // Found before the owner hears it: a handler may destroy what is above.
  const Ref<const GameObject> dragger(PointerGroup::NearestTaking(*owner, &IPointerHandler::takesDrag));
  const Ref<const GameObject> ownerRef(owner);
  Send(*owner, handler, data);
  // The search can return the owner itself, when one of its handlers takes drags; the comparison
  // keeps it from hearing the event twice.
  if (dragger && dragger.get() != ownerRef.get()) Send(*dragger, handler, data, &IPointerHandler::takesDrag);
}

void Graphic::OnScroll(const PointerEventData& data) {
  // Asks by takesScroll instead of using HandlerOwner, so a wheel turn over a button that takes
  // none reaches the scroll view around it.
  if (const GameObject* owner = PointerGroup::NearestTaking(gameObject(), &IPointerHandler::takesScroll))
    Send(*owner, &IPointerHandler::OnScroll, data, &IPointerHandler::takesScroll);
}

void Graphic::Awake() {
  if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

// FocusNavigator::Press checks this registration: a control whose graphic is not registered gets a
// bare click instead of a routed press.
void Graphic::OnEnable() { Input(engine()).pointers().Register(*this); }
void Graphic::OnDisable() { Input(engine()).pointers().Unregister(*this); }

}  // namespace engine::ui
