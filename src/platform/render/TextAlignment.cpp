/*
 * Pairs each alignment value with its name as text; the table is static, so the returned span
 * stays valid after the call.
 */
#include "platform/render/TextAlignment.h"

#include <array>

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::TextAlignment>::values() {
  using A = engine::TextAlignment;
  static constexpr std::array<std::pair<int64_t, std::string_view>, 3> kNames{{
      {static_cast<int64_t>(A::Left), "Left"},
      {static_cast<int64_t>(A::Center), "Center"},
      {static_cast<int64_t>(A::Right), "Right"},
  }};
  return kNames;
}
