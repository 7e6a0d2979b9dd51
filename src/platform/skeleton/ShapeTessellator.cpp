/*
 * Turns shape parts into a flat list of coloured triangles. TessellateParts hands the parts in
 * order to AddPart, which works out one Placement per part and picks a builder by kind. The
 * builders lay out points around the part's own origin; Placement moves them to bone space just
 * before TriangleSink appends them. All parts share one output vector, and since nothing is sorted
 * later, the order of the calls is the painting order.
 */
#include "platform/skeleton/ShapeTessellator.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/ShapeOutline.h"
#include "platform/render/Triangulate.h"

namespace engine {
namespace {

// Segments of a full turn for a curve of this radius (skeleton units, a ball is about 1 across).
int SegmentsFor(float radius) {
  // The count grows with the square root of the radius: 0.25 gives 24 segments and 1.0 gives 48,
  // the upper limit. A negative radius counts as zero, which keeps the root defined and ends at
  // the lower limit of 12.
  const float n = 24.0f * std::sqrt(std::max(radius, 0.0f) / 0.25f);
  return std::clamp(static_cast<int>(std::lround(n)), 12, 48);
}

// A rotation followed by a move, without scale. The sine and cosine are kept so that they are
// computed once per part, not per point.
struct Placement {
  Vec2 position;
  float cos = 1.0f;
  float sin = 0.0f;
  Vec2 Apply(Vec2 p) const { return {position.x + p.x * cos - p.y * sin, position.y + p.x * sin + p.y * cos}; }
};

Placement PlacementOf(const ShapePart& part) {
  const float a = part.rotation * Mathf::Deg2Rad;
  return {part.position, std::cos(a), std::sin(a)};
}

class TriangleSink {
 public:
  explicit TriangleSink(std::vector<ColorVertex>& out) : out_(out) {}
  void Triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    out_.push_back({a, color});
    out_.push_back({b, color});
    out_.push_back({c, color});
  }
  // Joins the first point to each following edge, so n points give n - 2 triangles. This fills the
  // outline correctly only when it is convex. Fewer than three points add nothing.
  void Fan(const std::vector<Vec2>& convex, const Placement& at, Color color) {
    for (size_t i = 1; i + 1 < convex.size(); ++i) Triangle(at.Apply(convex[0]), at.Apply(convex[i]), at.Apply(convex[i + 1]), color);
  }
  // Quads between two polylines of the same length.
  void Strip(const std::vector<Vec2>& upper, const std::vector<Vec2>& lower, const Placement& at, Color color) {
    // The loop runs on upper's length, so lower must have at least as many points. Each step makes
    // two triangles sharing the diagonal from upper[i] to lower[i + 1].
    for (size_t i = 0; i + 1 < upper.size(); ++i) {
      Triangle(at.Apply(upper[i]), at.Apply(lower[i]), at.Apply(lower[i + 1]), color);
      Triangle(at.Apply(upper[i]), at.Apply(lower[i + 1]), at.Apply(upper[i + 1]), color);
    }
  }

 private:
  std::vector<ColorVertex>& out_;
};

std::vector<Vec2> Ellipse(Vec2 size) {
  return ShapeOutline(SpriteShape::Ellipse, size, 0.0f, SegmentsFor(std::max(size.x, size.y) * 0.5f));
}

std::vector<Vec2> Offset(std::vector<Vec2> points, Vec2 by) {
  for (Vec2& p : points) p += by;
  return points;
}

void AddArc(TriangleSink& sink, const ShapePart& part, const Placement& at) {
  const Vec2 outer = part.size * 0.5f;
  // The stroke lies inside the given size. Once the thickness reaches half the size the inner
  // radius stops at 0 and the arc becomes a filled wedge; a negative radius would put points on
  // the opposite side.
  const Vec2 inner{std::max(outer.x - part.thickness, 0.0f), std::max(outer.y - part.thickness, 0.0f)};
  const float sweep = part.to - part.from;
  // Takes the share of a full turn that the sweep covers: radius 0.25 over 90 degrees gives 24 *
  // 90 / 360 = 6 steps. The absolute value lets an arc run backwards.
  const int steps = std::max(2, static_cast<int>(std::ceil(SegmentsFor(std::max(outer.x, outer.y)) * std::fabs(sweep) / 360.0f)));
  std::vector<Vec2> out, in;
  for (int i = 0; i <= steps; ++i) {
    const float a = (part.from + sweep * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
    out.push_back({outer.x * std::cos(a), outer.y * std::sin(a)});
    in.push_back({inner.x * std::cos(a), inner.y * std::sin(a)});
  }
  sink.Strip(out, in, at, part.color);
}

void AddEye(TriangleSink& sink, const ShapePart& part, const Placement& at) {
  sink.Fan(Ellipse(part.size), at, part.color);
  // Capping the radius at half the shorter side keeps room from going negative, which would turn
  // look around. With size 0.4 x 0.6 and pupil 0.8, 0.24 is cut to 0.2, leaving room of 0 across
  // and 0.1 up and down.
  const float r = std::min(part.pupil * part.size.y * 0.5f, std::min(part.size.x, part.size.y) * 0.5f);
  const Vec2 room{part.size.x * 0.5f - r, part.size.y * 0.5f - r};
  const Vec2 centre{part.look.x * room.x, part.look.y * room.y};
  sink.Fan(Offset(Ellipse({2 * r, 2 * r}), centre), at, part.pupilColor);
  const float shine = r * 0.35f;
  sink.Fan(Offset(Ellipse({2 * shine, 2 * shine}), centre + Vec2{r * 0.35f, r * 0.35f}), at, Color::White());
}

// A lip line from corner to corner, bent by smile, opened towards the middle.
void AddMouth(TriangleSink& sink, const ShapePart& part, const Placement& at) {
  const Vec2 half = part.size * 0.5f;
  // The floor of 0.12 keeps a closed mouth visible as a thin lip line.
  const float thickness = std::max(part.open, 0.12f) * part.size.y;
  const int steps = 12;
  std::vector<Vec2> upper, lower;
  for (int i = 0; i <= steps; ++i) {
    const float u = -1.0f + 2.0f * static_cast<float>(i) / steps;
    const float bulge = 1.0f - u * u;
    // bulge is 0 at the corners and 1 in the middle, so base runs from smile * half.y down to its
    // negative and back. With smile 0.5 and half.y 0.2 the corners sit at 0.1 and the middle at
    // -0.1; a negative smile flips the curve.
    const float base = part.smile * half.y * (1.0f - 2.0f * bulge);
    // The root gives the opening a rounded, elliptical profile that closes to a point at both
    // corners. u stays within -1 to 1, so bulge is not negative here.
    const float t = thickness * 0.5f * std::sqrt(bulge);
    upper.push_back({u * half.x, base + t});
    lower.push_back({u * half.x, base - t});
  }
  sink.Strip(upper, lower, at, part.color);
}

void AddPolygon(TriangleSink& sink, const ShapePart& part, const Placement& at) {
  // Triangulate yields index triples into the untransformed points, so placement is applied
  // afterwards, corner by corner.
  for (const auto& [a, b, c] : Triangulate(part.points))
    sink.Triangle(at.Apply(part.points[a]), at.Apply(part.points[b]), at.Apply(part.points[c]), part.color);
}

void AddPart(TriangleSink& sink, const ShapePart& part) {
  const Placement at = PlacementOf(part);
  switch (part.kind) {
    case ShapeKind::Circle:
    case ShapeKind::Ellipse: sink.Fan(Ellipse(part.size), at, part.color); break;
    case ShapeKind::Rect:
      sink.Fan(ShapeOutline(SpriteShape::RoundedRectangle, part.size, part.corner, SegmentsFor(part.corner)), at, part.color);
      break;
    case ShapeKind::Polygon: AddPolygon(sink, part, at); break;
    case ShapeKind::Arc: AddArc(sink, part, at); break;
    case ShapeKind::Eye: AddEye(sink, part, at); break;
    case ShapeKind::Mouth: AddMouth(sink, part, at); break;
  }
}

}  // namespace

std::vector<ColorVertex> TessellateParts(const std::vector<ShapePart>& parts) {
  std::vector<ColorVertex> out;
  TriangleSink sink(out);
  for (const ShapePart& part : parts) AddPart(sink, part);
  out.shrink_to_fit();  // kept for the run: the ball's skins hold megabytes of these
  return out;
}

}  // namespace engine
