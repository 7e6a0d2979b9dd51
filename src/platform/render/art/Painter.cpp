/*
 * Rasterises simple shapes into a float RGBA buffer and turns the result into a texture. Each
 * drawing method passes Shape a bounding box and a function for the signed distance to the
 * outline, negative inside. Blend then mixes the fill's colour into a pixel according to its
 * coverage. Calls take effect at once, so their order is the stacking order, and Atop and Erase
 * act only on what is already there. Finish converts the buffer to bytes without changing it.
 */
#include "platform/render/art/Painter.h"

#include <limits>

#include "platform/math/Mathf.h"
#include "platform/render/ImageOps.h"

namespace engine::art {
namespace {

// Stays squared so that loops over many segments can compare distances and take one root at the
// end. Clamping t measures to the nearest end beyond the segment, which is what rounds line ends;
// a zero-length segment acts as a point.
float SegmentDistance2(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float len2 = ab.SqrLength();
  const float t = len2 > 0.0f ? std::clamp(Vec2::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).SqrLength();
}
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) { return std::sqrt(SegmentDistance2(p, a, b)); }

float BoxDistance(Vec2 p, Vec2 half, float corner) {
  const float r = std::clamp(corner, 0.0f, std::min(half.x, half.y));
  const Vec2 q{std::fabs(p.x) - half.x + r, std::fabs(p.y) - half.y + r};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// With no points the box stays inverted, lo above hi, so callers check the count first.
void Bounds(std::span<const Vec2> points, float pad, Vec2& lo, Vec2& hi) {
  lo = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  hi = {-lo.x, -lo.y};
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x - pad), std::min(lo.y, p.y - pad)};
    hi = {std::max(hi.x, p.x + pad), std::max(hi.y, p.y + pad)};
  }
}

}  // namespace

// Sizes round up to whole pixels, at least one: 0.8 units at 64 per unit is 51.2, so 52 pixels and
// a real size of 0.8125. Taking off 1e-3 stops a float error from adding a pixel to an exact size.
// The buffer starts fully transparent.
Painter::Painter(Vec2 size, float pixelsPerUnit)
    : size_(size),
      ppu_(pixelsPerUnit),
      width_(std::max(1, static_cast<int>(std::ceil(size.x * pixelsPerUnit - 1e-3f)))),
      height_(std::max(1, static_cast<int>(std::ceil(size.y * pixelsPerUnit - 1e-3f)))),
      rgba_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f) {
  // The picture is whole pixels: its world size follows them.
  size_ = {width_ / ppu_, height_ / ppu_};
}

void Painter::Blend(size_t pixel, float coverage, const Fill& fill, Vec2 p) {
  float* d = &rgba_[pixel * 4];
  const Color c = fill.At(p);
  const float sa = c.a * coverage;
  switch (fill.blend) {
    case Fill::Blend::Over: {
      // Gives what the general formula would, since nothing of the old pixel remains at full
      // alpha.
      if (sa >= 1.0f) {  // most of a big opaque shape
        d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = 1.0f;
        return;
      }
      // Colours are stored unmultiplied, so the mix is divided by the combined alpha. Alpha 0.5
      // over 0.5 gives da = 0.25 and a = 0.75, and the new colour weighs two thirds. The check
      // below avoids dividing by zero when both are transparent.
      const float da = d[3] * (1.0f - sa), a = sa + da;
      if (a <= 0.0f) return;
      d[0] = (c.r * sa + d[0] * da) / a;
      d[1] = (c.g * sa + d[1] * da) / a;
      d[2] = (c.b * sa + d[2] * da) / a;
      d[3] = a;
      return;
    }
    case Fill::Blend::Atop:
      if (d[3] <= 0.0f) return;
      d[0] += (c.r - d[0]) * sa;
      d[1] += (c.g - d[1]) * sa;
      d[2] += (c.b - d[2]) * sa;
      return;
    // Only alpha drops; the old colour stays in the buffer until Finish clears it.
    case Fill::Blend::Erase: d[3] *= 1.0f - sa; return;
  }
}

void Painter::Circle(Vec2 c, float r, const Fill& fill) {
  Shape(c - Vec2{r, r}, c + Vec2{r, r}, fill, [c, r](Vec2 p) { return (p - c).Length() - r; });
}

void Painter::Ellipse(Vec2 c, Vec2 radii, const Fill& fill) {
  if (radii.x <= 0.0f || radii.y <= 0.0f) return;
  Shape(c - radii, c + radii, fill, [c, radii](Vec2 p) {
    // Distance estimate from the scaled circle, exact on the axes and good near the edge.
    const Vec2 q = p - c;
    const float k0 = Vec2{q.x / radii.x, q.y / radii.y}.Length();
    const float k1 = Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)}.Length();
    // k1 is zero at the centre, where the formula would divide by zero; the true depth there is
    // the smaller radius.
    return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
  });
}

void Painter::Box(Vec2 c, Vec2 size, float corner, const Fill& fill) {
  const Vec2 h = size * 0.5f;
  Shape(c - h, c + h, fill, [c, h, corner](Vec2 p) { return BoxDistance(p - c, h, corner); });
}

void Painter::Box(Vec2 c, Vec2 size, float corner, float degrees, const Fill& fill) {
  const float a = degrees * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
  const Vec2 h = size * 0.5f;
  // Half the diagonal bounds the box at any angle.
  const float reach = h.Length();
  Shape(c - Vec2{reach, reach}, c + Vec2{reach, reach}, fill, [=](Vec2 p) {
    const Vec2 q = p - c;
    // Turning the point back by the angle lets the upright box test serve; the box itself appears
    // turned counter-clockwise.
    return BoxDistance({q.x * cs + q.y * sn, -q.x * sn + q.y * cs}, h, corner);
  });
}

void Painter::Polygon(std::span<const Vec2> pts, const Fill& fill) {
  if (pts.size() < 3) return;
  Vec2 lo, hi;
  Bounds(pts, 0.0f, lo, hi);
  Shape(lo, hi, fill, [pts](Vec2 p) {
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Vec2 a = pts[j], b = pts[i];
      best = std::min(best, SegmentDistance2(p, a, b));
      // Each edge crossed to the right of p flips inside, so areas a path encloses twice count as
      // outside. An edge lies across p's height only if its ends differ in y, so horizontal edges
      // never reach the division.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside ? -std::sqrt(best) : std::sqrt(best);
  });
}

void Painter::Line(Vec2 a, Vec2 b, float width, const Fill& fill) {
  // The stroke extends half its width past a and b as round caps, and the bounds include them.
  const float r = width * 0.5f;
  const Vec2 lo{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r}, hi{std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
  Shape(lo, hi, fill, [a, b, r](Vec2 p) { return SegmentDistance(p, a, b) - r; });
}

void Painter::Polyline(std::span<const Vec2> pts, float width, const Fill& fill, bool closed) {
  if (pts.size() < 2) return;
  const float r = width * 0.5f;
  Vec2 lo, hi;
  Bounds(pts, r, lo, hi);
  // One shape, so a translucent stroke does not darken where its pieces meet.
  Shape(lo, hi, fill, [pts, r, closed](Vec2 p) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < pts.size(); ++i) best = std::min(best, SegmentDistance2(p, pts[i], pts[i + 1]));
    // The closing segment changes only the distance, since its two ends are already within the
    // bounds.
    if (closed) best = std::min(best, SegmentDistance2(p, pts.back(), pts.front()));
    return std::sqrt(best) - r;
  });
}

void Painter::Ring(Vec2 c, float r, float width, const Fill& fill) {
  // The stroke is centred on r, so half the width falls on each side.
  const float outer = r + width * 0.5f;
  Shape(c - Vec2{outer, outer}, c + Vec2{outer, outer}, fill,
        [c, r, width](Vec2 p) { return std::fabs((p - c).Length() - r) - width * 0.5f; });
}

void Painter::Arc(Vec2 c, float r, float width, float fromDeg, float toDeg, const Fill& fill) {
  std::vector<Vec2> points;
  // About one segment per 6 degrees, and at least four: a half circle gets 30. The sweep may run
  // either way, and the ends are round because the points are drawn as a polyline.
  const int steps = std::max(4, static_cast<int>(std::fabs(toDeg - fromDeg) / 6.0f));
  for (int i = 0; i <= steps; ++i) {
    const float a = Mathf::Lerp(fromDeg, toDeg, static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
    points.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
  }
  Polyline(points, width, fill);
}

void Painter::Flood(const Fill& fill) {
  // A constant negative distance marks every point as inside, so the fill covers the whole
  // picture.
  Shape(-half(), half(), fill, [](Vec2) { return -1.0f; });
}

Texture Painter::Finish(SliceBorder border) const {
  Texture out;
  out.image = Image(width_, height_);
  // Adding 0.5 before the cast rounds to the nearest byte value instead of down.
  for (size_t i = 0; i < rgba_.size(); ++i)
    out.image.pixels[i] = static_cast<uint8_t>(std::clamp(rgba_[i], 0.0f, 1.0f) * 255.0f + 0.5f);
  // Fully transparent texels carry no colour of their own.
  for (size_t i = 0; i + 3 < out.image.pixels.size(); i += 4)
    if (out.image.pixels[i + 3] == 0) out.image.pixels[i] = out.image.pixels[i + 1] = out.image.pixels[i + 2] = 0;
  // Runs after the clearing above, so colour left behind in erased pixels is gone before this step
  // reads the image.
  BleedEdges(out.image);
  out.pixelsPerUnit = ppu_;
  // Whole texels, so slices meet on texel edges.
  out.border = {std::round(border.left), std::round(border.bottom), std::round(border.right), std::round(border.top)};
  return out;
}

}  // namespace engine::art
