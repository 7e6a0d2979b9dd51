#pragma once
#include <vector>

#include "platform/storage/DateTime.h"
#include "platform/storage/RecordVisitor.h"

// The seven-day daily gift of one player record.
struct DailyRewardInfo {
  engine::DateTime dateCreate;  // local time at which the gift started
  std::vector<int> collected;   // day numbers 1 to 7 already claimed, in claim order

  void Fields(engine::RecordVisitor& f) {
    f("dateCreate", dateCreate);
    f("collected", collected);
  }
  friend bool operator==(const DailyRewardInfo&, const DailyRewardInfo&) = default;
};
