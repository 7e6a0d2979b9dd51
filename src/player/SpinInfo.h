#pragma once
#include "platform/storage/DateTime.h"
#include "platform/storage/RecordVisitor.h"

// The lucky-spin record.
struct SpinInfo {
  engine::DateTime lastSpinTime = engine::DateTime::Min();  // local time of the last free spin; Min: none yet
  int totalSpinCount = 0;                                   // spins made, free and rewarded

  void Fields(engine::RecordVisitor& f) {
    f("lastSpinTime", lastSpinTime);
    f("totalSpinCount", totalSpinCount);
  }
  friend bool operator==(const SpinInfo&, const SpinInfo&) = default;
};
