#pragma once
#include "platform/input/PointerEventData.h"

namespace engine::ui {

// A component that answers pointers on an interface element: a button, a
// toggle, a slider, the joystick, a widget. Pointers hit the element's
// graphics (see Graphic); the hit goes to the nearest object, from the graphic
// upwards, that has an enabled handler, and every enabled handler there gets
// the event. So a button's label and icon press the button, and an effect
// component beside a button hears the same pointer as the button.
//
// Events follow the router's rules (platform/input/IPointerTarget.h): Enter
// and Exit as a pointer comes over or leaves (a finger: touches or lifts), Down,
// then Up on the same element wherever the pointer is, Click after Up over it,
// Drag on every move of a pointer that pressed it.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;

  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  // A wheel turn over the element (data.scrollDelta).
  virtual void OnScroll(const PointerEventData&) {}

  // A handler that takes drags (a scroll view, a slider) or wheel turns (a
  // scroll view). A press on an element whose own handlers take no drag is
  // also told to the nearest such handler above it (Down, Drag, Up), so a
  // scroll view can be dragged by its buttons; a wheel turn goes to the
  // nearest handler from the element upwards that takes it.
  virtual bool takesDrag() const { return false; }
  virtual bool takesScroll() const { return false; }
};

}  // namespace engine::ui
