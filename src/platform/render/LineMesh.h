#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace engine {

// How a line's texture runs along it. Stretch: u goes 0..1 over the whole
// line. Tile: one repeat per width * (texture width / height) along the line,
// so the picture keeps its proportions.
enum class LineTextureMode { Stretch, Tile };

struct LineStyle {
  float width = 0.1f;
  Color color = Color::White();
  Material material = Material::Normal;
  LineTextureMode textureMode = LineTextureMode::Stretch;
  // Texture coordinates are u * scale + offset: a scale of 3 shows three
  // repeats, an offset that grows every frame scrolls the picture along.
  Vec2 textureScale{1.0f, 1.0f};
  Vec2 textureOffset{0.0f, 0.0f};
  bool loop = false;  // joins the last point back to the first
};

// A polyline of constant width with mitred joins, in list units. With a
// texture, every repeat is its own quad with texels in 0..1, so a repeating
// pattern needs no wrapping support from the target.
void AppendLine(DrawList& out, std::span<const Vec2> points, const LineStyle& style, const Texture* texture);

}  // namespace engine

template <>
struct engine::data::EnumNames<engine::LineTextureMode> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
