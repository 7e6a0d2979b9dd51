#pragma once
#include <cstdint>

namespace engine {

// Which kind of device the player used last: screens show the controls of
// that kind (touch buttons, key names or pad button names).
enum class InputKind : uint8_t { Touch, Keyboard, Gamepad };

}  // namespace engine
