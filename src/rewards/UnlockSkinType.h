#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"

// How a skin is obtained.
enum class UnlockSkinType : int32_t { Coin = 0, Level = 1, Spin = 2, DailyGift = 3, Included = 4, None = 5 };

// Which tab of the skin popup lists a skin.
enum class LocationType : int32_t { Premium = 0, Rescue = 1, Purchase = 2 };

template <>
struct engine::data::EnumNames<UnlockSkinType> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
template <>
struct engine::data::EnumNames<LocationType> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
