#include "platform/render/SpriteMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// A stretch of one axis: local positions and the texture coordinates they show.
struct Span {
  float from, to;
  float uvFrom, uvTo;
};

// Repeats of a tile of natural length `tile` over [from, to], the last one cut short.
constexpr int kMaxTiles = 256;  // a huge sprite gets longer tiles rather than thousands of quads

void AppendTiles(std::vector<Span>& out, float from, float to, float tile, float uvFrom, float uvTo) {
  const float length = to - from;
  if (length <= 0.0f) return;
  if (tile <= 0.0f || length / tile > kMaxTiles) tile = std::max(length / kMaxTiles, 1e-6f);
  for (float at = from; at < to - 1e-5f; at += tile) {
    const float end = std::min(at + tile, to);
    out.push_back({at, end, uvFrom, uvFrom + (uvTo - uvFrom) * (end - at) / tile});
  }
}

// The spans of one axis of length `size` (centred on 0) for a picture of
// `texels` pixels with borders lo and hi pixels thick.
std::vector<Span> AxisSpans(SpriteDrawMode mode, float size, float texels, float lo, float hi, float ppu) {
  const float half = size * 0.5f;
  if (mode == SpriteDrawMode::Simple || texels <= 0.0f) return {{-half, half, 0.0f, 1.0f}};
  float loLen = lo / ppu, hiLen = hi / ppu;
  // Smaller than its two borders: the borders share the size in proportion.
  if (loLen + hiLen > size && loLen + hiLen > 0.0f) {
    const float k = size / (loLen + hiLen);
    loLen *= k, hiLen *= k;
  }
  const float uvLo = lo / texels, uvHi = 1.0f - hi / texels;
  std::vector<Span> spans;
  if (loLen > 0.0f) spans.push_back({-half, -half + loLen, 0.0f, uvLo});
  const float midFrom = -half + loLen, midTo = half - hiLen;
  if (midTo > midFrom) {
    if (mode == SpriteDrawMode::Sliced)
      spans.push_back({midFrom, midTo, uvLo, uvHi});
    else
      AppendTiles(spans, midFrom, midTo, (texels - lo - hi) / ppu, uvLo, uvHi);
  }
  if (hiLen > 0.0f) spans.push_back({half - hiLen, half, uvHi, 1.0f});
  return spans;
}

}  // namespace

void AppendSprite(DrawList& out, const Texture& texture, Vec2 size, const Affine2D& place, const SpriteQuadStyle& style) {
  if (texture.image.width <= 0 || texture.image.height <= 0) return;
  const float ppu = texture.pixelsPerUnit > 0.0f ? texture.pixelsPerUnit : 1.0f;
  const SliceBorder& b = texture.border;
  const std::vector<Span> xs = AxisSpans(style.mode, std::fabs(size.x), texture.image.width, b.left, b.right, ppu);
  // Texture rows run down while local y runs up: the bottom border is at v = 1.
  std::vector<Span> ys = AxisSpans(style.mode, std::fabs(size.y), texture.image.height, b.bottom, b.top, ppu);
  for (Span& s : ys) s.uvFrom = 1.0f - s.uvFrom, s.uvTo = 1.0f - s.uvTo;
  const float fx = (style.flipX != (size.x < 0.0f)) ? -1.0f : 1.0f;
  const float fy = (style.flipY != (size.y < 0.0f)) ? -1.0f : 1.0f;
  out.Begin(texture.id, style.material);
  for (const Span& y : ys)
    for (const Span& x : xs) {
      const int a = out.Vertex(place.Apply({x.from * fx, y.from * fy}), {x.uvFrom, y.uvFrom}, style.color);
      const int c = out.Vertex(place.Apply({x.to * fx, y.from * fy}), {x.uvTo, y.uvFrom}, style.color);
      const int d = out.Vertex(place.Apply({x.to * fx, y.to * fy}), {x.uvTo, y.uvTo}, style.color);
      const int e = out.Vertex(place.Apply({x.from * fx, y.to * fy}), {x.uvFrom, y.uvTo}, style.color);
      out.Quad(a, c, d, e);
    }
}

}  // namespace engine

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::SpriteDrawMode>::values() {
  using M = engine::SpriteDrawMode;
  static constexpr std::array<std::pair<int64_t, std::string_view>, 3> kNames{{
      {static_cast<int64_t>(M::Simple), "Simple"},
      {static_cast<int64_t>(M::Sliced), "Sliced"},
      {static_cast<int64_t>(M::Tiled), "Tiled"},
  }};
  return kNames;
}
