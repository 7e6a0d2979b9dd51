/*
 * Pairs each Material value with its text name, in a static array so the returned span stays
 * valid.
 */
#include "platform/render/Material.h"

#include <array>

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::Material>::values() {
  static constexpr std::array<std::pair<int64_t, std::string_view>, 2> kNames{{
      {static_cast<int64_t>(engine::Material::Normal), "Normal"},
      {static_cast<int64_t>(engine::Material::Grayscale), "Grayscale"},
  }};
  return kNames;
}
