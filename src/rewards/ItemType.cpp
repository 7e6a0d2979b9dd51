/*
 * Gives each ItemType value its text name; a new enumerator needs a pair here.
 */
#include "rewards/ItemType.h"

#include <array>

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<ItemType>::values() {
  static constexpr std::array<std::pair<int64_t, std::string_view>, 3> kNames{{{0, "Coin"}, {1, "Heart"}, {2, "Skin"}}};
  return kNames;
}
