/*
 * Turns single events into the input state that the rest of the engine queries. Apply picks one
 * helper per kind of event, and the helper checks the event's indices and compares it with what is
 * stored. An event that is out of range or changes nothing returns false before anything is
 * written. Held buttons, positions and axes stay until another event changes them, while the
 * pressed and released sets collect until BeginFrame clears them, so BeginFrame has to run before
 * a frame's events are applied.
 */
#include "platform/input/InputState.h"

#include <cmath>

namespace engine {

// Held bits stay set: a key held for three frames reads as pressed in the first and as held in all
// three.
void InputState::BeginFrame() {
  pressed_.reset();
  released_.reset();
  pointerPressed_ = false;
  for (Pad& pad : pads_) pad.pressed.reset();
}

bool InputState::AnyPressThisFrame() const {
  if (pressed_.any() || pointerPressed_) return true;
  for (const Pad& pad : pads_)
    if (pad.pressed.any()) return true;
  return false;
}

bool InputState::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEventType::Key: return ApplyKey(e);
    case InputEventType::PointerDown:
    case InputEventType::PointerMove:
    case InputEventType::PointerUp:
      if (!ApplyPointer(e)) return false;
      // Set only once the helper has accepted the event, so a repeated press of a held button does
      // not count as a new one.
      if (e.type == InputEventType::PointerDown) pointerPressed_ = true;
      return true;
    case InputEventType::PadButton: return ApplyPadButton(e);
    case InputEventType::PadAxis: return ApplyPadAxis(e);
    case InputEventType::Screen: return ApplyScreen(e);
    // A wheel turn leaves nothing in the state; it is accepted whenever it scrolls at all.
    case InputEventType::Wheel: return e.scroll != Vec2{};
  }
  return false;
}

bool InputState::ApplyKey(const InputEvent& e) {
  const size_t i = Index(e.key);
  // The range check must come before test, which throws on an index past the end. A key pressed
  // and released within one frame ends up in both pressed_ and released_, with its held bit clear.
  if (e.key == Key::Unknown || i >= held_.size() || held_.test(i) == e.down) return false;
  held_.set(i, e.down);
  (e.down ? pressed_ : released_).set(i);
  return true;
}

Modifier InputState::modifiers() const {
  Modifier m = Modifier::None;
  if (GetKey(Key::LeftShift) || GetKey(Key::RightShift)) m = m | Modifier::Shift;
  if (GetKey(Key::LeftCtrl) || GetKey(Key::RightCtrl)) m = m | Modifier::Ctrl;
  if (GetKey(Key::LeftAlt) || GetKey(Key::RightAlt)) m = m | Modifier::Alt;
  return m;
}

Vec2 InputState::mousePressPosition(MouseButton b) const {
  // The stored press position outlives the release, so it is read only while the button is held.
  return GetMouseButton(b) ? mousePress_[static_cast<size_t>(b)] : mouse_.position;
}

bool InputState::ApplyPointer(const InputEvent& e) {
  if (e.pointer < 0) return false;
  return e.pointer == InputEvent::kMousePointer ? ApplyMouse(e) : ApplyFinger(e);
}

bool InputState::ApplyMouse(const InputEvent& e) {
  const auto b = static_cast<size_t>(e.button);
  if (b >= mouseHeld_.size()) return false;
  if (e.type == InputEventType::PointerMove) {
    // The first move passes even if the position is unchanged, because it is what adds the mouse
    // to pointers_.
    if (pointers_.contains(InputEvent::kMousePointer) && mouse_.position == e.position) return false;
  } else {
    const bool down = e.type == InputEventType::PointerDown;
    if (mouseHeld_.test(b) == down) return false;
    mouseHeld_.set(b, down);
    if (down) mousePress_[b] = e.position;
  }
  mouse_.position = e.position;
  // Only the primary button presses what is under the mouse.
  if (e.button == MouseButton::Left && e.type != InputEventType::PointerMove) {
    mouse_.pressed = e.type == InputEventType::PointerDown;
    if (mouse_.pressed) mouse_.pressPosition = e.position;
  }
  pointers_[InputEvent::kMousePointer] = mouse_;
  return true;
}

bool InputState::ApplyFinger(const InputEvent& e) {
  auto it = pointers_.find(e.pointer);
  switch (e.type) {
    case InputEventType::PointerDown:
      if (it != pointers_.end()) return false;
      pointers_[e.pointer] = Pointer{e.position, e.position, true};
      return true;
    case InputEventType::PointerMove:
      // A finger has no position before it goes down, so a move without a press is refused.
      if (it == pointers_.end() || it->second.position == e.position) return false;
      it->second.position = e.position;
      return true;
    default:
      if (it == pointers_.end()) return false;
      pointers_.erase(it);
      return true;
  }
}

bool InputState::ApplyPadButton(const InputEvent& e) {
  const auto b = static_cast<size_t>(e.padButton);
  if (e.pad < 0 || e.pad >= kMaxPads || b >= PadButtons().size()) return false;
  Pad& pad = pads_[static_cast<size_t>(e.pad)];
  if (pad.held.test(b) == e.down) return false;
  pad.held.set(b, e.down);
  if (e.down) pad.pressed.set(b);
  return true;
}

bool InputState::ApplyPadAxis(const InputEvent& e) {
  const auto a = static_cast<size_t>(e.axis);
  // NaN never equals itself, so without the finite check it would pass the comparison below as a
  // change every time.
  if (e.pad < 0 || e.pad >= kMaxPads || a >= CodeCount<GamepadAxis>() || !std::isfinite(e.value)) return false;
  float& value = pads_[static_cast<size_t>(e.pad)].axes[a];
  if (value == e.value) return false;
  value = e.value;
  return true;
}

bool InputState::ApplyScreen(const InputEvent& e) {
  // Both sizes stay above zero, which the aspect ratio division in InputSystem relies on.
  if (e.width <= 0 || e.height <= 0 || (e.width == width_ && e.height == height_)) return false;
  width_ = e.width;
  height_ = e.height;
  return true;
}

// A pad from 0 to 3 is tested alone, a negative one means the pads in turn until one passes, and 4
// or more gives false.
template <class F>
bool InputState::AnyPad(int pad, F&& test) const {
  if (pad >= kMaxPads) return false;
  if (pad >= 0) return test(pads_[static_cast<size_t>(pad)]);
  for (const Pad& p : pads_)
    if (test(p)) return true;
  return false;
}

bool InputState::GetPadButton(GamepadButton b, int pad) const {
  return AnyPad(pad, [b](const Pad& p) { return p.held.test(static_cast<size_t>(b)); });
}

bool InputState::GetPadButtonDown(GamepadButton b, int pad) const {
  return AnyPad(pad, [b](const Pad& p) { return p.pressed.test(static_cast<size_t>(b)); });
}

float InputState::GetPadAxis(GamepadAxis axis, int pad) const {
  const auto a = static_cast<size_t>(axis);
  if (a >= CodeCount<GamepadAxis>() || pad >= kMaxPads) return 0.0f;
  if (pad >= 0) return pads_[static_cast<size_t>(pad)].axes[a];
  float best = 0.0f;
  // Compares magnitudes but keeps the sign: -0.8 on one pad beats 0.5 on another and returns -0.8.
  // On equal magnitudes the lower pad wins.
  for (const Pad& p : pads_)
    if (std::fabs(p.axes[a]) > std::fabs(best)) best = p.axes[a];
  return best;
}

}  // namespace engine
