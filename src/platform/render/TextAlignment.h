/*
 * Defines how text lines up with its anchor and declares the table that links the values to names.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

}  // namespace engine

template <>
struct engine::data::EnumNames<engine::TextAlignment> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
