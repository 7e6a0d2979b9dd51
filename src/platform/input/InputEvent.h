#pragma once
#include <cstdint>

#include "platform/input/InputCodes.h"
#include "platform/math/Vec2.h"

namespace engine {

enum class InputEventType : uint8_t { Key, PointerDown, PointerMove, PointerUp, PadButton, PadAxis, Screen, Wheel };

// One raw input event, as a device, a test or an input script reports it.
// Flat rather than a variant so scripts and comparisons stay simple; the
// factories leave every field that the type does not use at its default.
//
// Pointers: the mouse is pointer 0 (kMousePointer) and carries the button that
// changed; each touch finger has its own id from 1 up and always reads Left.
// Positions are screen pixels, (0, 0) at the top-left corner. A mouse wheel
// turn (Wheel) carries the mouse's position and the notches turned in
// `scroll`: x to the right, y away from the player (scrolling up).
struct InputEvent {
  static constexpr int kMousePointer = 0;

  InputEventType type = InputEventType::Key;
  Key key = Key::Unknown;
  bool down = false;  // Key, PadButton
  int pointer = 0;
  MouseButton button = MouseButton::Left;
  Vec2 position;
  int pad = 0;
  GamepadButton padButton = GamepadButton::South;
  GamepadAxis axis = GamepadAxis::LeftX;
  float value = 0.0f;  // PadAxis
  int width = 0;       // Screen: the render target in pixels
  int height = 0;
  Vec2 scroll;         // Wheel

  static InputEvent KeyChange(Key key, bool down) {
    InputEvent e;
    e.key = key;
    e.down = down;
    return e;
  }
  static InputEvent Pointer(InputEventType type, int pointer, Vec2 position, MouseButton button = MouseButton::Left) {
    InputEvent e;
    e.type = type;
    e.pointer = pointer;
    e.position = position;
    if (type != InputEventType::PointerMove) e.button = button;
    return e;
  }
  static InputEvent PointerDown(int pointer, Vec2 at, MouseButton b = MouseButton::Left) {
    return Pointer(InputEventType::PointerDown, pointer, at, b);
  }
  static InputEvent PointerUp(int pointer, Vec2 at, MouseButton b = MouseButton::Left) {
    return Pointer(InputEventType::PointerUp, pointer, at, b);
  }
  static InputEvent PointerMove(int pointer, Vec2 at) { return Pointer(InputEventType::PointerMove, pointer, at); }
  static InputEvent PadButtonChange(int pad, GamepadButton button, bool down) {
    InputEvent e;
    e.type = InputEventType::PadButton;
    e.pad = pad;
    e.padButton = button;
    e.down = down;
    return e;
  }
  static InputEvent PadAxisChange(int pad, GamepadAxis axis, float value) {
    InputEvent e;
    e.type = InputEventType::PadAxis;
    e.pad = pad;
    e.axis = axis;
    e.value = value;
    return e;
  }
  static InputEvent Wheel(Vec2 at, Vec2 notches) {
    InputEvent e;
    e.type = InputEventType::Wheel;
    e.position = at;
    e.scroll = notches;
    return e;
  }
  static InputEvent ScreenSize(int width, int height) {
    InputEvent e;
    e.type = InputEventType::Screen;
    e.width = width;
    e.height = height;
    return e;
  }

  bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
