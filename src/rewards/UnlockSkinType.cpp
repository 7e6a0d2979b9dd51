/*
 * Pairs each enum value with its name for the data layer. The numbers and the enums in the header
 * must be changed together.
 */
#include "rewards/UnlockSkinType.h"

#include <array>

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<UnlockSkinType>::values() {
  // Static, because the returned span only points at the table and must stay valid after the call.
  static constexpr std::array<std::pair<int64_t, std::string_view>, 6> kNames{{
      {0, "Coin"}, {1, "Level"}, {2, "Spin"}, {3, "DailyGift"}, {4, "Included"}, {5, "None"}}};
  return kNames;
}

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<LocationType>::values() {
  static constexpr std::array<std::pair<int64_t, std::string_view>, 3> kNames{{
      {0, "Premium"}, {1, "Rescue"}, {2, "Purchase"}}};
  return kNames;
}
