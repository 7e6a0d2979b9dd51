/*
 * Numbers the four portal sides and maps those numbers to names for the data layer.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"

// The side on which a portal's mouth opens.
enum class Direction : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

template <>
struct engine::data::EnumNames<Direction> {
  static std::span<const std::pair<int64_t, std::string_view>> values() {
    // Static storage keeps the table alive after the return, which the returned span relies on.
    // The numbers must match the enumerators above.
    static constexpr std::pair<int64_t, std::string_view> kValues[] = {
        {0, "Left"}, {1, "Right"}, {2, "Top"}, {3, "Bottom"}};
    return kValues;
  }
};
