#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/Affine2D.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace engine {

// Simple: the picture stretched over the size. Sliced: its border kept at its
// natural size (pixels / pixelsPerUnit), the edges and middle stretched, so
// water or a platform resizes without fat or thin rims. Tiled: like sliced,
// but the edges and middle repeat at their natural size instead of stretching.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

struct SpriteQuadStyle {
  SpriteDrawMode mode = SpriteDrawMode::Simple;
  Color color = Color::White();
  Material material = Material::Normal;
  bool flipX = false;
  bool flipY = false;
};

// Emits texture as a rectangle size local units across, centred on the local
// origin, placed by place (local to list units). Shared by world sprites and
// interface images.
void AppendSprite(DrawList& out, const Texture& texture, Vec2 size, const Affine2D& place, const SpriteQuadStyle& style);

}  // namespace engine

template <>
struct engine::data::EnumNames<engine::SpriteDrawMode> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
