#pragma once
#include <array>
#include <bitset>
#include <map>

#include "platform/input/InputEvent.h"

namespace engine {

// What is held now and what changed this frame: keys, mouse buttons, pointers,
// gamepads and the screen size. Apply refuses events that change nothing (an
// auto-repeated key, a second press of a held button, a finger lifted twice),
// so a replay that applies the same events sees the same state.
class InputState {
 public:
  static constexpr int kMaxPads = 4;
  static constexpr int kDefaultWidth = 1280;  // headless runs and screenshots
  static constexpr int kDefaultHeight = 720;

  struct Pointer {
    Vec2 position;
    Vec2 pressPosition;
    bool pressed = false;
  };

  // Forgets the changes of the last frame.
  void BeginFrame();
  // False when the event changes nothing and must be ignored.
  bool Apply(const InputEvent& e);

  bool GetKey(Key key) const { return held_.test(Index(key)); }
  bool GetKeyDown(Key key) const { return pressed_.test(Index(key)); }
  bool GetKeyUp(Key key) const { return released_.test(Index(key)); }
  Modifier modifiers() const;

  bool GetMouseButton(MouseButton b) const { return mouseHeld_.test(static_cast<size_t>(b)); }
  Vec2 mousePosition() const { return mouse_.position; }
  // The mouse where its button went down; its current position when not held.
  Vec2 mousePressPosition(MouseButton b) const;

  // Any pad when pad < 0.
  bool GetPadButton(GamepadButton b, int pad = -1) const;
  bool GetPadButtonDown(GamepadButton b, int pad = -1) const;
  // The pad's value, or for pad < 0 the value of largest magnitude among pads.
  float GetPadAxis(GamepadAxis axis, int pad = -1) const;

  // A key, a pad button, a mouse button or a finger went down this frame.
  bool AnyPressThisFrame() const;

  // Touch fingers while down; the mouse (pointer 0) once it has moved or pressed.
  const std::map<int, Pointer>& pointers() const { return pointers_; }

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

 private:
  using PadButtons = std::bitset<CodeCount<GamepadButton>()>;
  struct Pad {
    PadButtons held;
    PadButtons pressed;
    std::array<float, CodeCount<GamepadAxis>()> axes{};
  };

  static size_t Index(Key key) { return static_cast<size_t>(key); }
  bool ApplyKey(const InputEvent& e);
  bool ApplyPointer(const InputEvent& e);
  bool ApplyMouse(const InputEvent& e);
  bool ApplyFinger(const InputEvent& e);
  bool ApplyPadButton(const InputEvent& e);
  bool ApplyPadAxis(const InputEvent& e);
  bool ApplyScreen(const InputEvent& e);
  template <class F>
  bool AnyPad(int pad, F&& test) const;

  std::bitset<CodeCount<Key>()> held_, pressed_, released_;
  std::bitset<CodeCount<MouseButton>()> mouseHeld_;
  std::array<Vec2, CodeCount<MouseButton>()> mousePress_{};
  Pointer mouse_;
  bool pointerPressed_ = false;  // this frame
  std::map<int, Pointer> pointers_;
  std::array<Pad, kMaxPads> pads_{};
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
};

}  // namespace engine
