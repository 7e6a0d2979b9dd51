#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

// Keys by their place on a US keyboard, so WASD stays put on any layout.
enum class Key : uint8_t {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Enter, Escape, Tab, Backspace,
  Left, Right, Up, Down,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Back,  // a phone's system back key
  Count,
};

enum class MouseButton : uint8_t { Left, Right, Middle, Count };

// Face buttons by position, whatever the pad prints on them.
enum class GamepadButton : uint8_t {
  South, East, West, North,
  Back, Start, Guide,
  LeftShoulder, RightShoulder, LeftStick, RightStick,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count,
};

// Sticks read -1..1 with y pointing down, like the screen; triggers read 0..1.
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Modifier keys held, either side.
enum class Modifier : uint8_t { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };
constexpr Modifier operator|(Modifier a, Modifier b) {
  return static_cast<Modifier>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

template <class E>
constexpr size_t CodeCount() {
  return static_cast<size_t>(E::Count);
}

// Names used by input scripts and binding tables ("Left", "DpadUp", "RightX"),
// indexed by value. Defined for Key, MouseButton, GamepadButton and GamepadAxis.
template <class E>
std::span<const std::string_view> CodeNames();
template <>
std::span<const std::string_view> CodeNames<Key>();
template <>
std::span<const std::string_view> CodeNames<MouseButton>();
template <>
std::span<const std::string_view> CodeNames<GamepadButton>();
template <>
std::span<const std::string_view> CodeNames<GamepadAxis>();

template <class E>
std::string_view CodeName(E code) {
  const auto names = CodeNames<E>();
  const auto i = static_cast<size_t>(code);
  return i < names.size() ? names[i] : std::string_view{};
}

template <class E>
std::optional<E> CodeFromName(std::string_view name) {
  const auto names = CodeNames<E>();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace engine
