#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"

// How a popup animates in and out. Random is replaced, at the popup's first
// opening, by one of Zoom to FadeIn, which it then keeps.
enum class PopupDisplayType {
  None = 0,         // shown and hidden at once
  Zoom = 1,         // scale 0 to 1, and back
  LeftToRight = 2,  // slides in from the left, back out to the left
  RightToLeft = 3,  // from the right
  UptoBottom = 4,   // from the top
  BottomToUp = 5,   // from the bottom
  FadeIn = 6,       // canvas-group alpha 0 to 1, and back
  Random = 7,
};

// One of the four slides.
constexpr bool IsSlide(PopupDisplayType type) {
  return type >= PopupDisplayType::LeftToRight && type <= PopupDisplayType::BottomToUp;
}

template <>
struct engine::data::EnumNames<PopupDisplayType> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
