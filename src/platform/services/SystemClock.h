#pragma once
#include "platform/services/IClock.h"

namespace engine {

// The machine's clock read in its local time zone (the TZ rules of the C library).
class SystemClock final : public IClock {
 public:
  DateTime Now() const override;
};

}  // namespace engine
