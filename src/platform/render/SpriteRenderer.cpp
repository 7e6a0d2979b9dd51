#include "platform/render/SpriteRenderer.h"

#include <array>

namespace engine {

void SpriteRenderer::Fields(data::FieldVisitor& f) {
  f("color", color);
  f("size", size);
  f("shape", shape);
  f("cornerRadius", cornerRadius);
  f("sortingLayer", sortingLayer);
  f("sortingOrder", sortingOrder);
}

}  // namespace engine

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::SpriteShape>::values() {
  using S = SpriteShape;
  static constexpr std::array<std::pair<int64_t, std::string_view>, 4> kNames{{
      {static_cast<int64_t>(S::Rectangle), "Rectangle"},
      {static_cast<int64_t>(S::RoundedRectangle), "RoundedRectangle"},
      {static_cast<int64_t>(S::Ellipse), "Ellipse"},
      {static_cast<int64_t>(S::Triangle), "Triangle"},
  }};
  return kNames;
}
