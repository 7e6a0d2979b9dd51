#pragma once
#include <cstdint>
#include <string>

#include "platform/storage/DateTime.h"

// The free spin's count-down, shared by the popup and the menu button.
class SpinCountDown {
 public:
  SpinCountDown() = delete;

  // Whole seconds left of the cooldown after the free spin at `last`; 0 or less: ready.
  static int64_t Remaining(engine::DateTime last, engine::DateTime now);
  // "hh:mm:ss"; the hours are the hours component of a day, so 25 hours read 01:00:00.
  static std::string Format(int64_t seconds);
};
