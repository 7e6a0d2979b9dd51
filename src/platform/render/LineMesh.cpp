/*
 * Turns a polyline into textured quads in a DrawList. AppendLine drops repeated points, BuildRail
 * offsets the rest to a left and a right edge with the distance travelled so far, and LineEmitter
 * walks the segments between them. Each segment is cut wherever its texture coordinate crosses a
 * whole number, along and across the line, and each piece becomes one quad.
 */
#include "platform/render/LineMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kMaxMiter = 3.0f;  // sharper joins are clipped to three half-widths
constexpr int kMaxPieces = 4096;   // repeats beyond this are far below a pixel each

Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }

// The offset from a point to its left edge: the mitre of the two segments' normals.
Vec2 JoinOffset(Vec2 inDir, Vec2 outDir, float halfWidth) {
  const Vec2 nIn = Perp(inDir), nOut = Perp(outDir);
  Vec2 miter = (nIn + nOut).Normalized();
  if (miter.SqrLength() == 0.0f) miter = nIn;  // a full turn back
  // The mitre lengthens by 1 / cos of half the turn so both edges keep their width: a right-angle
  // turn gives 1 / 0.707, about 1.41 half-widths. The floor of 1/3 stops sharp turns from shooting
  // off to a far point.
  const float cosHalf = std::max(Vec2::Dot(miter, nIn), 1.0f / kMaxMiter);
  return miter * (halfWidth / cosHalf);
}

// The line's points with repeats dropped (they have no direction).
std::vector<Vec2> Distinct(std::span<const Vec2> points, bool loop) {
  std::vector<Vec2> out;
  for (Vec2 p : points)
    if (out.empty() || (p - out.back()).SqrLength() > 1e-12f) out.push_back(p);
  // A loop whose last point repeats its first would otherwise get a closing segment without length
  // or direction.
  if (loop && out.size() > 2 && (out.front() - out.back()).SqrLength() <= 1e-12f) out.pop_back();
  return out;
}

// The two edges of the line, index by index. Segment i lies between entries i and i + 1, so a loop
// holds one entry more than it has points.
struct Rail {
  std::vector<Vec2> left, right;
  std::vector<float> distance;  // along the line to each point
};

// Needs at least two distinct points, since an open line reads p[1] for its first direction.
// Indices wrap around for a loop; an open end uses its single segment for both directions, which
// gives a square cut.
Rail BuildRail(const std::vector<Vec2>& p, bool loop, float halfWidth) {
  const size_t n = p.size();
  Rail rail;
  float along = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    const bool hasPrev = i > 0 || loop, hasNext = i + 1 < n || loop;
    const Vec2 inDir = hasPrev ? (p[i] - p[(i + n - 1) % n]).Normalized() : (p[1] - p[0]).Normalized();
    const Vec2 outDir = hasNext ? (p[(i + 1) % n] - p[i]).Normalized() : inDir;
    const Vec2 offset = JoinOffset(hasPrev ? inDir : outDir, outDir, halfWidth);
    if (i > 0) along += Vec2::Distance(p[i], p[i - 1]);
    rail.left.push_back(p[i] + offset);
    rail.right.push_back(p[i] - offset);
    rail.distance.push_back(along);
  }
  if (loop) {  // back to the start, so the last segment has its own end
    rail.left.push_back(rail.left[0]);
    rail.right.push_back(rail.right[0]);
    rail.distance.push_back(along + Vec2::Distance(p[n - 1], p[0]));
  }
  return rail;
}

// Splits [from, to] of texture coordinate at whole numbers: each piece is
// {start fraction, end fraction, texel at start, texel at end} with texels in 0..1.
struct Piece {
  float t0, t1, uv0, uv1;
};

void SplitAtRepeats(float from, float to, std::vector<Piece>& out) {
  out.clear();
  // A constant coordinate, as with a texture scale of 0, would divide by zero below; one piece
  // holding a single texel position covers the segment.
  if (from == to) {
    const float f = from - std::floor(from);
    out.push_back({0.0f, 1.0f, f, f});
    return;
  }
  const float lo = std::min(from, to), hi = std::max(from, to);
  // From 0.5 to 2.25 this gives three pieces with texels 0.5..1, 0..1 and 0..0.25, ending at
  // fractions 0.286, 0.857 and 1.
  for (float cell = std::floor(lo); cell < hi; cell += 1.0f) {
    const float a = std::max(lo, cell), b = std::min(hi, cell + 1.0f);
    if (b <= a) continue;
    // Dividing by the signed length keeps a falling coordinate right: from 1 to 0 the piece has t0
    // = 1 and t1 = 0 while its texels still run 0 to 1.
    const float ta = (a - from) / (to - from), tb = (b - from) / (to - from);
    out.push_back({ta, tb, a - cell, b - cell});
  }
}

// Keeps references to the list, style and rail, so all three must outlive it; AppendLine uses it
// within a single expression.
class LineEmitter {
 public:
  LineEmitter(DrawList& out, const LineStyle& style, const Texture* texture, const Rail& rail)
      : out_(out), style_(style), texture_(texture), rail_(rail) {}

  void Emit() {
    out_.Begin(texture_ ? texture_->id : 0, style_.material);
    const float total = rail_.distance.back();
    const float repeat = RepeatLength(total);
    const float v0 = style_.textureOffset.y, v1 = style_.textureScale.y + style_.textureOffset.y;
    // The count is estimated for the whole line before anything is emitted. Past the limit, or
    // without a texture, each segment becomes one quad that samples the middle of the texture.
    const bool split = texture_ && CountPieces(total / repeat * std::fabs(style_.textureScale.x), v0, v1) <= kMaxPieces;
    std::vector<Piece> across, along;
    if (split) SplitAtRepeats(v0, v1, across);
    else across.push_back({0.0f, 1.0f, 0.5f, 0.5f});
    for (size_t i = 0; i + 1 < rail_.left.size(); ++i) {
      const float u0 = rail_.distance[i] / repeat * style_.textureScale.x + style_.textureOffset.x;
      const float u1 = rail_.distance[i + 1] / repeat * style_.textureScale.x + style_.textureOffset.x;
      if (split) SplitAtRepeats(u0, u1, along);
      else along.assign(1, {0.0f, 1.0f, 0.5f, 0.5f});
      for (const Piece& a : along)
        for (const Piece& c : across) Quad(i, a, c);
    }
  }

 private:
  // The line length that one repeat covers. The lower bound keeps the divisions by it finite.
  float RepeatLength(float total) const {
    if (style_.textureMode == LineTextureMode::Stretch || !texture_ || texture_->image.height <= 0)
      return std::max(total, 1e-6f);
    const float aspect = static_cast<float>(texture_->image.width) / static_cast<float>(texture_->image.height);
    return std::max(style_.width * aspect, 1e-6f);
  }
  static long CountPieces(float repeatsAlong, float v0, float v1) {
    const double across = std::ceil(std::fabs(v1 - v0)) + 1.0;
    // The cap is applied in floating point, before the cast, because a huge repeat count might not
    // fit in a long.
    return static_cast<long>(std::min((std::ceil(repeatsAlong) + 2.0) * across, 1e9));
  }

  // The part of segment i between fractions a.t0..a.t1 along it and c.t0..c.t1 across it.
  void Quad(size_t i, const Piece& a, const Piece& c) {
    // Blends along both edges first and then across, so neighbouring pieces share the same corner
    // positions, also at mitred joins.
    auto at = [&](float along, float across) {
      const Vec2 l = Vec2::Lerp(rail_.left[i], rail_.left[i + 1], along);
      const Vec2 r = Vec2::Lerp(rail_.right[i], rail_.right[i + 1], along);
      return Vec2::Lerp(l, r, across);
    };
    const Color col = style_.color;
    const int q0 = out_.Vertex(at(a.t0, c.t0), {a.uv0, c.uv0}, col);
    const int q1 = out_.Vertex(at(a.t1, c.t0), {a.uv1, c.uv0}, col);
    const int q2 = out_.Vertex(at(a.t1, c.t1), {a.uv1, c.uv1}, col);
    const int q3 = out_.Vertex(at(a.t0, c.t1), {a.uv0, c.uv1}, col);
    out_.Quad(q0, q1, q2, q3);
  }

  DrawList& out_;
  const LineStyle& style_;
  const Texture* texture_;
  const Rail& rail_;
};

}  // namespace

void AppendLine(DrawList& out, std::span<const Vec2> points, const LineStyle& style, const Texture* texture) {
  if (style.width <= 0.0f || style.color.a <= 0.0f) return;
  const std::vector<Vec2> p = Distinct(points, style.loop);
  if (p.size() < 2) return;
  // Two points cannot enclose anything, so a loop of two is drawn as an open line instead of
  // running back over itself.
  const Rail rail = BuildRail(p, style.loop && p.size() > 2, style.width * 0.5f);
  LineEmitter(out, style, texture, rail).Emit();
}

}  // namespace engine

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::LineTextureMode>::values() {
  using M = engine::LineTextureMode;
  // Static storage, because the returned span only points at the table.
  static constexpr std::array<std::pair<int64_t, std::string_view>, 2> kNames{{
      {static_cast<int64_t>(M::Stretch), "Stretch"},
      {static_cast<int64_t>(M::Tile), "Tile"},
  }};
  return kNames;
}
