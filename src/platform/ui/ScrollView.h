#pragma once
#include "platform/data/Event.h"
#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

class FocusGroup;
class RectTransform;

// A viewport that shows part of a larger content and scrolls it: drag it (also
// starting on a button inside it: once the pointer has moved dragThreshold
// pixels the scroll view takes the pointer and the button is not clicked),
// turn the mouse wheel over it, or move the key or pad focus onto a control of
// the content that is out of view (it is scrolled into view). The arrows and
// the d-pad also scroll it when its focus group has nothing that way.
//
// The content moves on the scrolling axes only (`horizontal`, `vertical`) and
// always stays clamped: it never leaves a gap at either end, and a content
// smaller than the viewport stays at its start (top or left). Released with
// speed, it glides on (`inertia`), its velocity multiplied by decelerationRate
// every second, and stops at an end or once slower than a pixel per second.
// Scrolling runs in unscaled time, so it works in a paused level.
//
// The object needs a raycast graphic over the viewport (a plain Image; a
// transparent one works) to catch drags and wheel turns on empty areas. Put a
// RectMask on the viewport to clip the content to it.
class ScrollView final : public Component, public IPointerHandler {
  TR_COMPONENT(ScrollView)

 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: this object's rectangle
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second of gliding
  float scrollSensitivity = 60.0f;  // canvas units per wheel notch
  float keyStep = 120.0f;           // canvas units per arrow press
  float dragThreshold = 10.0f;      // screen pixels before a press on a child becomes a drag
  Event<> onValueChanged;

  void Fields(data::FieldVisitor& f) override;

  // 0..1 per axis: x 0 shows the left end, y 1 shows the top end.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  // The content's offset from its start (canvas units, x to the left, y up as
  // the content rises), and how far it can go.
  Vec2 scrollOffset() const;
  Vec2 maxScrollOffset() const;
  // Moves the content by a distance in canvas units (y up), clamped.
  void ScrollBy(Vec2 delta);
  // Scrolls the least distance that shows `target` (a descendant of the
  // content) whole, or as much of it as fits from its top-left; false when
  // it is not under the content.
  bool ScrollIntoView(const RectTransform& target);

  // An arrow or d-pad press (screen direction, y down) that moved no focus:
  // scrolls keyStep that way; false when this view does not scroll that way.
  bool KeyScroll(Vec2 direction);
  // The scroll view the keys of `group` scroll: the one around its focused
  // control, else the first one under the group; null when none.
  static ScrollView* For(FocusGroup& group);

  Vec2 velocity() const { return velocity_; }  // canvas units per second
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragPointer_ >= 0; }

  // The viewport's and the content's rectangles in the viewport's local units.
  Rect ViewRect() const;
  Rect ContentRect() const;

  bool takesDrag() const override { return true; }
  bool takesScroll() const override { return true; }
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  RectTransform* Viewport() const;
  RectTransform* Content() const;
  Vec2 Axes() const;
  // Moves the content to an offset from its start, clamped; true if it moved.
  bool SetOffset(Vec2 offset);
  void Glide(float dt);
  void FollowFocus();
  void TakePointer(int pointer);
  Vec2 ScreenToView(Vec2 screen) const;

  Vec2 velocity_;
  int pressPointer_ = -1;  // a pointer down on the view or on a child
  int dragPointer_ = -1;   // the pointer that drags the content
  Vec2 lastPointer_;       // its last position, view units
  Vec2 frameMove_;         // how far the drag moved the content this frame
  Ref<Component> followed_;  // the focused control last scrolled into view
};

}  // namespace engine::ui
