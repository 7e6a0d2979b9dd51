#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// World-space text in DejaVu Sans. size is the font's em height in world
// units; the text is centred vertically on the transform and starts at it
// (Left), is centred on it (Center) or ends at it (Right). Lines break at '\n'.
// Sorted with the sprites by sortingLayer, sortingOrder and creation order.
class TextLabel : public Component {
  TR_COMPONENT(TextLabel)

 public:
  std::string text;
  Color color = Color::White();
  float size = 0.5f;
  TextAlignment alignment = TextAlignment::Center;
  bool bold = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  void Fields(data::FieldVisitor& f) override;
};

}  // namespace engine

template <>
struct engine::data::EnumNames<engine::TextAlignment> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
