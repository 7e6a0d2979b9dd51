#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputState.h"

namespace engine {

// One key, pad button, pad axis or mouse button that can hold a control.
struct BindingTrigger {
  enum class Kind : uint8_t { Key, PadButton, PadAxis, Mouse };

  Kind kind = Kind::Key;
  Key key = Key::Unknown;
  Modifier modifiers = Modifier::None;  // Key: exactly these must be held, so Shift+Left is not Left
  GamepadButton padButton = GamepadButton::South;
  GamepadAxis axis = GamepadAxis::LeftX;
  float threshold = 0.5f;  // PadAxis: held at or beyond it, on the side of its sign
  MouseButton mouse = MouseButton::Left;

  static BindingTrigger OfKey(Key key, Modifier modifiers = Modifier::None) {
    BindingTrigger t;
    t.key = key;
    t.modifiers = modifiers;
    return t;
  }
  static BindingTrigger OfPad(GamepadButton button) {
    BindingTrigger t;
    t.kind = Kind::PadButton;
    t.padButton = button;
    return t;
  }
  static BindingTrigger OfAxis(GamepadAxis axis, float threshold) {
    BindingTrigger t;
    t.kind = Kind::PadAxis;
    t.axis = axis;
    t.threshold = threshold;
    return t;
  }
  static BindingTrigger OfMouse(MouseButton button) {
    BindingTrigger t;
    t.kind = Kind::Mouse;
    t.mouse = button;
    return t;
  }

  bool Held(const InputState& state) const;
};

// A trigger that pushes a stick control one way (screen space, y down).
struct StickPush {
  BindingTrigger trigger;
  Vec2 direction;
};

// A pad stick that drives a stick control; below the dead zone it rests.
struct StickAxes {
  GamepadAxis x = GamepadAxis::RightX;
  GamepadAxis y = GamepadAxis::RightY;
  float deadZone = 0.2f;
};

// Keys, pad buttons and sticks that work the on-screen control named `control`
// the way a finger would. While any of them is held the control is pressed
// (Enter, Down); when the last lets go it is released (Up, Click, Exit). A stick
// control (a drag area) also moves its pointer: `reach` pixels from the
// control's anchor in the pushed direction, by the pad stick's deflection, or
// along with the mouse while `mouseDrag` is held, and each move is a Drag.
struct VirtualControl {
  std::string control;
  std::vector<BindingTrigger> press;
  std::vector<StickPush> pushes;
  std::optional<StickAxes> padStick;
  std::optional<MouseButton> mouseDrag;
  float reach = 100.0f;

  // Whether anything holds the control, and where its pointer is pushed to,
  // relative to the anchor.
  bool Held(const InputState& state) const;
  Vec2 Offset(const InputState& state) const;
};

}  // namespace engine
