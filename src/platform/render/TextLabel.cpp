#include "platform/render/TextLabel.h"

#include <array>

namespace engine {

void TextLabel::Fields(data::FieldVisitor& f) {
  f("text", text);
  f("color", color);
  f("size", size);
  f("alignment", alignment);
  f("bold", bold);
  f("sortingLayer", sortingLayer);
  f("sortingOrder", sortingOrder);
}

}  // namespace engine

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::TextAlignment>::values() {
  using A = TextAlignment;
  static constexpr std::array<std::pair<int64_t, std::string_view>, 3> kNames{{
      {static_cast<int64_t>(A::Left), "Left"},
      {static_cast<int64_t>(A::Center), "Center"},
      {static_cast<int64_t>(A::Right), "Right"},
  }};
  return kNames;
}
