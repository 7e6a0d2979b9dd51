#pragma once
#include "platform/storage/DateTime.h"

namespace engine {

// "Now" on the device's local wall clock, for the dates of the meta game.
// Injected, so tests and replays can set the time.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual DateTime Now() const = 0;
};

}  // namespace engine
