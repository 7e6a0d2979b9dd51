#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"

// The direction a ball is steered in; the sign is the side of travel.
enum class MoveDirection : int32_t {
  None = 0,
  Left = -1,
  Right = 1,
};

template <>
struct engine::data::EnumNames<MoveDirection> {
  static std::span<const std::pair<int64_t, std::string_view>> values() {
    static constexpr std::pair<int64_t, std::string_view> kValues[] = {{0, "None"}, {-1, "Left"}, {1, "Right"}};
    return kValues;
  }
};
