#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/FieldVisitor.h"
#include "platform/input/IPointerTarget.h"
#include "platform/math/Color.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Renderer2D.h"
#include "platform/tween/Tween.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/ui/PointerGroup.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

class RectTransform;
struct UiContext;

// Base of the interface's pictures (Image, Text): something drawn in the
// screen pass over its RectTransform (added on waking when the object has
// none), only while it is under an enabled canvas. The canvas decides
// sortingLayer and sortingOrder (see UiSystem).
//
// Its colour is color, times a tint and a fade alpha that transitions
// cross-fade (a button's tint, a toggle's check mark) without touching color,
// times the alpha of the canvas groups above.
//
// A raycastTarget graphic is a pointer target of the input router while it is
// enabled: it takes hits inside its rectangle (even where it is transparent,
// which is how an invisible drag area or a popup's backdrop catches pointers),
// unless a canvas group above lets pointers through. It passes every event to
// the handlers that answer for it (see IPointerHandler, PointerGroup); with
// none, it only blocks what lies below. `control` names it for the key and
// gamepad bindings (platform/input/ControlBindings.h).
class Graphic : public Renderer2D, public IPointerTarget {
 public:
  bool raycastTarget = true;
  std::string control;

  // color, material, raycastTarget, control.
  void Fields(data::FieldVisitor& f) override;
  RenderSpace space() const override { return RenderSpace::Screen; }

  RectTransform* rectTransform() const;
  // Local rectangle relative to the pivot; empty without a RectTransform.
  Rect LocalRect() const;

  Color tint() const { return tint_; }
  void SetTint(Color tint);
  float fadeAlpha() const { return fadeAlpha_; }
  void SetFadeAlpha(float alpha);
  // Linear cross-fades of the tint and the fade alpha; a new one replaces the
  // running one, and a duration of 0 sets at once.
  void CrossFadeColor(Color tint, float duration, bool ignoreTimeScale);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  // What is drawn: color x tint x fade x the groups' alpha.
  Color DrawColor(const UiContext& context) const;
  // Active, enabled, a raycast target, shown and not let through by a group.
  bool Raycastable() const;
  // Whether a screen pixel falls on this graphic's own rectangle, inside the masks above it.
  bool Contains(Vec2 screen) const;

  bool HitTest(const PointerPoint& point) const override;
  PointerOrder pointerOrder() const override;
  std::string_view controlName() const override { return control; }
  Vec2 controlAnchor() const override;
  void OnPointerEnter(const PointerEventData& data) override { Forward(&IPointerHandler::OnPointerEnter, data); }
  void OnPointerExit(const PointerEventData& data) override { Forward(&IPointerHandler::OnPointerExit, data); }
  void OnPointerDown(const PointerEventData& data) override { ForwardDrag(&IPointerHandler::OnPointerDown, data); }
  void OnPointerUp(const PointerEventData& data) override { ForwardDrag(&IPointerHandler::OnPointerUp, data); }
  void OnPointerClick(const PointerEventData& data) override { Forward(&IPointerHandler::OnPointerClick, data); }
  void OnDrag(const PointerEventData& data) override { ForwardDrag(&IPointerHandler::OnDrag, data); }
  void OnScroll(const PointerEventData& data) override;

 protected:
  Graphic() = default;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Local canvas units to screen pixels.
  Affine2D Placement() const { return Affine2D::Of(transform()); }

 private:
  using Handler = void (IPointerHandler::*)(const PointerEventData&);
  void Forward(Handler handler, const PointerEventData& data) const;
  // Forward, then also to the nearest drag-taking handler above when the
  // answering object's own handlers take no drag.
  void ForwardDrag(Handler handler, const PointerEventData& data) const;
  static void Send(const GameObject& owner, Handler handler, const PointerEventData& data,
                   PointerGroup::Question only = nullptr);
  PointerOrder OwnOrder() const;
  // PointerGroup::HandlerObject, found again only when the hierarchy changed
  // (handlers enabled, disabled, added or destroyed move it too): every
  // pointer event asks it of every target.
  const GameObject* HandlerOwner() const;

  Color tint_ = Color::White();
  float fadeAlpha_ = 1.0f;
  Tween tintTween_;
  Tween fadeTween_;
  mutable Ref<const GameObject> owner_;
  mutable bool ownerFound_ = false;
  mutable uint64_t ownerVersion_ = ~uint64_t{0};
};

}  // namespace engine::ui
