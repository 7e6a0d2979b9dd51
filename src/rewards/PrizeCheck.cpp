/*
 * Checks a prize's number by its type, 0 being valid for a skin alone, and writes the error text
 * on failure only.
 */
#include "rewards/PrizeCheck.h"

bool PrizeCheck::Valid(ItemType type, int value, const std::string& path, std::string& error) {
  const bool ok = type == ItemType::Skin ? value >= 0 : value > 0;
  if (ok) return true;
  error = "field \"" + path + ".value\": " +
          (type == ItemType::Skin ? "a skin is named by a number from 0" : "coins and lives are more than 0") +
          ", got " + std::to_string(value);
  return false;
}
