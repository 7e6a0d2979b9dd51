/*
 * Holds the text names of keys, mouse buttons, pad buttons and pad axes, and hands each table out
 * through its CodeNames specialisation. CodeName indexes a table by enum value and CodeFromName
 * searches it, so a name's position is its code.
 */
#include "platform/input/InputCodes.h"

#include <iterator>

namespace engine {
namespace {

// Must follow the order of Key: Key::A has the value 1, so "A" stands at index 1.
constexpr std::string_view kKeyNames[] = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "Space", "Enter", "Escape", "Tab", "Backspace",
    "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Back",
};

constexpr std::string_view kMouseNames[] = {"Left", "Right", "Middle"};

constexpr std::string_view kPadButtonNames[] = {
    "South", "East", "West", "North", "Back", "Start", "Guide", "LeftShoulder", "RightShoulder",
    "LeftStick", "RightStick", "DpadUp", "DpadDown", "DpadLeft", "DpadRight",
};

constexpr std::string_view kPadAxisNames[] = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger",
};

// A name per value, so a new code cannot go unnamed.
static_assert(std::size(kKeyNames) == CodeCount<Key>());
// Only the lengths are compared; two names in swapped places would still compile.
static_assert(std::size(kMouseNames) == CodeCount<MouseButton>());
static_assert(std::size(kPadButtonNames) == CodeCount<GamepadButton>());
static_assert(std::size(kPadAxisNames) == CodeCount<GamepadAxis>());

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it.
template <>
std::span<const std::string_view> CodeNames<Key>() {
  return kKeyNames;
}
template <>
std::span<const std::string_view> CodeNames<MouseButton>() {
  return kMouseNames;
}
template <>
std::span<const std::string_view> CodeNames<GamepadButton>() {
  return kPadButtonNames;
}
template <>
std::span<const std::string_view> CodeNames<GamepadAxis>() {
  return kPadAxisNames;
}

}  // namespace engine
