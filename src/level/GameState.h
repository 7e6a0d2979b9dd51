/*
 * Defines the stages of a level together with the table that pairs their numbers with names, which
 * GameStateName searches.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"

// Where a level stands. Only Playing takes the player's input.
enum class GameState : int32_t { None = 0, Playing = 1, Pause = 2, End = 3 };

template <>
struct engine::data::EnumNames<GameState> {
  static std::span<const std::pair<int64_t, std::string_view>> values() {
    // The numbers must match the enumerators; static storage keeps the returned span valid.
    static constexpr std::pair<int64_t, std::string_view> kValues[] = {
        {0, "None"}, {1, "Playing"}, {2, "Pause"}, {3, "End"}};
    return kValues;
  }
};

inline std::string_view GameStateName(GameState state) {
  for (const auto& [value, name] : engine::data::EnumNames<GameState>::values())
    if (value == static_cast<int64_t>(state)) return name;
  // A value outside the table, such as 7, reads as "None".
  return "None";
}
