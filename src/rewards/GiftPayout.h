#pragma once

#include "rewards/DailyGiftData.h"

// How the daily gift hands out a prize.
class GiftPayout {
 public:
  GiftPayout() = delete;

  // A skin opens the congratulations popup; coins and lives the reward popup
  // with doubling (queued behind one already open, so each is paid once).
  static void Pay(const Gift& gift);
};
