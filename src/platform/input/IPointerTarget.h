#pragma once
#include <string_view>

#include "platform/input/PointerEventData.h"

namespace engine {

// Something a pointer can press: an on-screen button, a joystick, a clickable
// object of the level. Register it with the PointerRouter while it can be hit
// (typically OnEnable) and unregister it before it goes (OnDisable); the router
// keeps a non-owning pointer until then.
//
// Events, per pointer: Enter when the pointer comes over it (a finger: when it
// touches), Exit when the pointer leaves it or a finger lifts; Down and Up for
// the press, Up always going to the target that got the Down, wherever the
// pointer is by then; Click after Up when the pointer is still over that target;
// Drag on every move of a pointer that pressed it, wherever it is.
class IPointerTarget {
 public:
  virtual ~IPointerTarget() = default;

  // Whether the point falls on the target; a hidden or disabled target says no.
  virtual bool HitTest(const PointerPoint& point) const = 0;
  virtual PointerOrder pointerOrder() const = 0;

  // The name key and gamepad bindings press it by ("jump"); empty: none.
  virtual std::string_view controlName() const { return {}; }
  // Screen pixel where a binding presses it, usually its centre; a binding
  // that drags it moves from there.
  virtual Vec2 controlAnchor() const { return {}; }

  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  // A wheel turn while the pointer is over it (data.scrollDelta).
  virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace engine
