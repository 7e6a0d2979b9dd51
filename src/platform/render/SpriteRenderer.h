#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"

namespace engine {

enum class SpriteShape { Rectangle, RoundedRectangle, Ellipse, Triangle };

// A flat coloured shape, size world units across, centred on its transform and
// drawn with the transform's world scale and z rotation. Pictures are drawn by
// sortingLayer, then sortingOrder, then creation order (later on top).
class SpriteRenderer : public Component {
  TR_COMPONENT(SpriteRenderer)

 public:
  Color color = Color::White();
  Vec2 size{1.0f, 1.0f};
  SpriteShape shape = SpriteShape::Rectangle;
  float cornerRadius = 0.25f;  // world units, rounded rectangles only
  int sortingLayer = 0;
  int sortingOrder = 0;

  void Fields(data::FieldVisitor& f) override;
};

}  // namespace engine

template <>
struct engine::data::EnumNames<engine::SpriteShape> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
