#pragma once
#include "platform/services/IClock.h"

namespace engine {

// A clock that stands still until it is set or advanced: for tests and for
// runs that must repeat exactly.
class ManualClock final : public IClock {
 public:
  explicit ManualClock(DateTime start = DateTime::Min()) : now_(start) {}

  DateTime Now() const override { return now_; }
  void Set(DateTime now) { now_ = now; }
  void Advance(DateTime::Duration by) { now_ = now_ + by; }

 private:
  DateTime now_;
};

}  // namespace engine
