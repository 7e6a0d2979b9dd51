#pragma once
// Every device key that works as the back key, as the press and the release
// a player makes, for tables of back-key cases.
#include <array>
#include <string>

#include "platform/input/InputEvent.h"

struct BackKeySource {
  const char* name;
  engine::InputEvent down;
  engine::InputEvent up;
};

inline const std::array<BackKeySource, 4>& BackKeySources() {
  using engine::GamepadButton;
  using engine::InputEvent;
  using engine::Key;
  static const std::array<BackKeySource, 4> sources = {{
      {"Escape", InputEvent::KeyChange(Key::Escape, true), InputEvent::KeyChange(Key::Escape, false)},
      {"PhoneBack", InputEvent::KeyChange(Key::Back, true), InputEvent::KeyChange(Key::Back, false)},
      {"PadBack", InputEvent::PadButtonChange(0, GamepadButton::Back, true),
       InputEvent::PadButtonChange(0, GamepadButton::Back, false)},
      {"PadEast", InputEvent::PadButtonChange(0, GamepadButton::East, true),
       InputEvent::PadButtonChange(0, GamepadButton::East, false)},
  }};
  return sources;
}
