#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"

namespace engine {

// How a renderer's picture is shaded. Grayscale keeps the alpha and turns every
// colour (texture and tint) into its luminance: locked skins, disabled buttons.
enum class Material { Normal, Grayscale };

// Rec. 601 luma, the weights the eye expects from a "black and white" picture.
constexpr float Luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
constexpr Color ToGrayscale(Color c) {
  const float l = Luminance(c);
  return {l, l, l, c.a};
}

}  // namespace engine

template <>
struct engine::data::EnumNames<engine::Material> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
