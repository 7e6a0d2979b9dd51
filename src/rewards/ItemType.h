#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"

// What a prize of the lucky spin or the daily gift is.
enum class ItemType : int32_t { Coin = 0, Heart = 1, Skin = 2 };

template <>
struct engine::data::EnumNames<ItemType> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
