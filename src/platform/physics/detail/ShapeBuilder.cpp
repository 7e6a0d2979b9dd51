#include "platform/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "platform/math/Mathf.h"
#include "platform/object/Transform.h"

namespace engine::detail {
namespace {

// Points closer than this are one point (above Box2D's own welding distance).
constexpr float kWeld = b2_linearSlop;
// Also the limit for Cross, which is twice a triangle's area, so corners flatter than this count
// as straight.
constexpr float kMinArea = 1e-5f;

// Far beyond any level. A shape past it (a chain of scales gone wild) is left
// out: its area and inertia would overflow into Box2D's validity assertions.
constexpr float kMaxCoordinate = 1e9f;

bool Usable(float v) { return std::fabs(v) <= kMaxCoordinate; }  // false for NaN too
bool Usable(const b2Vec2& p) { return Usable(p.x) && Usable(p.y); }
bool Usable(std::span<const b2Vec2> points) {
  return std::all_of(points.begin(), points.end(), [](const b2Vec2& p) { return Usable(p); });
}

// Positive when the path o, a, b turns left, negative when it turns right.
float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) { return b2Cross(a - o, b - o); }

// Positive for counter-clockwise outlines. The unit square from (0, 0) sums to 0 + 1 + 1 + 0 = 2,
// giving an area of 1.
float SignedArea(std::span<const b2Vec2> p) {
  float twice = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) twice += b2Cross(p[i], p[(i + 1) % p.size()]);
  return twice * 0.5f;
}

// Drops, in place, points that weld onto their predecessor, including a
// repeated first point at the end.
void WeldNeighbours(std::vector<b2Vec2>& p) {
  size_t kept = 0;
  for (size_t i = 0; i < p.size(); ++i)
    if (kept == 0 || b2Distance(p[kept - 1], p[i]) >= kWeld) p[kept++] = p[i];
  p.resize(kept);
  while (p.size() > 1 && b2Distance(p.front(), p.back()) < kWeld) p.pop_back();
}

// Counter-clockwise convex hull without collinear points (monotone chain) into
// hull, or hull empty when the points do not span an area Box2D accepts.
// sorted is scratch room; both keep theirs from call to call.
void ConvexHull(std::span<const b2Vec2> points, std::vector<b2Vec2>& sorted, std::vector<b2Vec2>& hull) {
  hull.clear();
  if (points.size() < 3) return;
  std::vector<b2Vec2>& p = sorted;
  p.assign(points.begin(), points.end());
  std::sort(p.begin(), p.end(), [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  hull.resize(2 * p.size());
  size_t k = 0;
  auto push = [&](const b2Vec2& v, size_t floor) {
    while (k >= floor + 2 && Cross(hull[k - 2], hull[k - 1], v) <= kMinArea) --k;
    hull[k++] = v;
  };
  for (const b2Vec2& v : p) push(v, 0);
  const size_t lower = k - 1;
  for (size_t i = p.size() - 1; i-- > 0;) push(p[i], lower);
  hull.resize(k > 0 ? k - 1 : 0);
  WeldNeighbours(hull);
  if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices || SignedArea(hull) < kMinArea) hull.clear();
}

// Accepts either winding, since only a mix of left and right turns fails. Nearly straight corners
// count as neither.
bool IsConvex(std::span<const b2Vec2> p) {
  bool positive = false, negative = false;
  for (size_t i = 0; i < p.size(); ++i) {
    const float c = Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
    positive |= c > kMinArea;
    negative |= c < -kMinArea;
  }
  return !(positive && negative);
}

// Needs a counter-clockwise triangle. Points on the border count as inside, so a vertex touching
// the cut line blocks that ear.
bool InTriangle(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple polygon into triangles. Stops early (keeping what it
// has) on an outline that crosses itself.
std::vector<std::array<b2Vec2, 3>> Triangulate(std::vector<b2Vec2> p) {
  // The turn test and InTriangle below both rely on counter-clockwise order.
  if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
  std::vector<size_t> ring(p.size());
  std::iota(ring.begin(), ring.end(), size_t{0});
  std::vector<std::array<b2Vec2, 3>> triangles;
  // Each round removes one corner or ends the loop, so it terminates. A pentagon without flat
  // corners gives 3 triangles. The references a, b and c point into p, so erasing from ring leaves
  // them valid.
  while (ring.size() >= 3) {
    const size_t n = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      const b2Vec2 &a = p[ring[(i + n - 1) % n]], &b = p[ring[i]], &c = p[ring[(i + 1) % n]];
      const float turn = Cross(a, b, c);
      if (std::fabs(turn) <= kMinArea) {  // a flat corner adds nothing: drop it
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        clipped = true;
        break;
      }
      if (turn < 0.0f) continue;  // reflex
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        const size_t v = ring[j];
        if (v != ring[(i + n - 1) % n] && v != ring[i] && v != ring[(i + 1) % n]) empty = !InTriangle(p[v], a, b, c);
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;
  }
  return triangles;
}

}  // namespace

// The body, the collider's transform and the output list are held by reference and must outlive
// the builder.
ShapeBuilder::ShapeBuilder(b2Body& body, const Transform& collider, const Transform& bodyTransform,
                           const b2FixtureDef& def, std::vector<b2Fixture*>& out)
    : body_(body), collider_(collider), def_(def), out_(out) {
  const Vec3 at = bodyTransform.position();
  bodyPosition_.Set(at.x, at.y);
  bodyRotation_.Set(bodyTransform.rotation() * Mathf::Deg2Rad);
}

b2Vec2 ShapeBuilder::ToBody(Vec2 local) const {
  const Vec3 world = collider_.TransformPoint(Vec3(local));
  // Undoes the body's translation, then its rotation. With the body at (2, 0) turned 90 degrees,
  // world point (2, 1) becomes (1, 0).
  return b2MulT(bodyRotation_, b2Vec2(world.x, world.y) - bodyPosition_);
}

void ShapeBuilder::ToBody(std::span<const Vec2> points, std::vector<b2Vec2>& out) const {
  out.clear();
  for (Vec2 p : points) out.push_back(ToBody(p));
}

void ShapeBuilder::AddCircle(Vec2 center, float radius) {
  const Vec3 scale = collider_.lossyScale();
  const float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  if (!(r >= kWeld) || !Usable(r)) return;
  b2CircleShape circle;
  circle.m_p = ToBody(center);
  if (!Usable(circle.m_p)) return;
  circle.m_radius = r;
  Create(circle);
}

// Colliders rebuild while a level runs (a platform's scale, a switch's
// layer): the point lists keep their room, per thread, from one to the next.
void ShapeBuilder::AddPolygon(std::span<const Vec2> outline) {
  thread_local std::vector<b2Vec2> points;
  ToBody(outline, points);
  WeldNeighbours(points);
  if (points.size() < 3 || !Usable(points)) return;
  if (points.size() <= b2_maxPolygonVertices && IsConvex(points)) {
    AddConvex(points);
    return;
  }
  for (const auto& triangle : Triangulate(points)) AddConvex(triangle);
}

void ShapeBuilder::AddConvex(std::span<const b2Vec2> points) {
  thread_local std::vector<b2Vec2> sorted, hull;
  ConvexHull(points, sorted, hull);
  if (hull.empty()) return;
  b2PolygonShape polygon;
  polygon.Set(hull.data(), static_cast<int32>(hull.size()));
  Create(polygon);
}

void ShapeBuilder::AddEdges(std::span<const Vec2> line) {
  thread_local std::vector<b2Vec2> points;
  ToBody(line, points);
  if (!Usable(points)) return;
  for (size_t i = 1; i < points.size(); ++i) {
    if (b2Distance(points[i - 1], points[i]) < kWeld) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(points[i - 1], points[i]);
    Create(edge);
  }
}

// Box2D clones the shape, so callers can pass a local one. Working on a copy keeps def_ from
// holding a pointer to it afterwards.
void ShapeBuilder::Create(const b2Shape& shape) {
  b2FixtureDef def = def_;
  def.shape = &shape;
  out_.push_back(body_.CreateFixture(&def));
}

}  // namespace engine::detail
