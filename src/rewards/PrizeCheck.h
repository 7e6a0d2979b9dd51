#pragma once
#include <string>

#include "rewards/ItemType.h"

// What a prize of the wheel or the daily gift may be: coins or lives above 0,
// or a skin named by a number from 0.
class PrizeCheck {
 public:
  PrizeCheck() = delete;

  // False, with the field at `path` named in error, for a prize no player can use.
  static bool Valid(ItemType type, int value, const std::string& path, std::string& error);
};
