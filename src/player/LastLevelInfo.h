#pragma once
#include <cstdint>

#include "platform/storage/RecordVisitor.h"

// The level just won, kept until the menu has shown and counted the win.
struct LastLevelInfo {
  int64_t lastCoin = 0;   // coins collected in the won level
  int lastLevelWin = 0;   // number of the won level

  void Fields(engine::RecordVisitor& f) {
    f("lastCoin", lastCoin);
    f("lastLevelWin", lastLevelWin);
  }
  friend bool operator==(const LastLevelInfo&, const LastLevelInfo&) = default;
};
