/*
 * Cuts a simple polygon into triangles by ear clipping, and clips convex pieces to a box. Corner
 * indices are held in a ring that is made counter-clockwise first, since the convexity and inside
 * tests rely on that winding. Each round cuts off one ear, or drops a straight corner when no ear
 * is found, until three corners remain or neither is possible.
 */
#include "platform/render/Triangulate.h"

#include <algorithm>

namespace engine {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise: the unit square gives 1 that way round and -1 the
// other.
float SignedArea(std::span<const Vec2> p) {
  float area = 0.0f;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += p[j].x * p[i].y - p[i].x * p[j].y;
  return area * 0.5f;
}

// Needs a, b, c counter-clockwise; points on an edge count as inside.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// An ear of a counter-clockwise ring: a convex corner with no other corner inside.
bool IsEar(std::span<const Vec2> p, const std::vector<int>& ring, size_t i) {
  const size_t n = ring.size();
  const Vec2 a = p[ring[(i + n - 1) % n]], b = p[ring[i]], c = p[ring[(i + 1) % n]];
  if (Cross(a, b, c) <= 0.0f) return false;
  for (size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    const Vec2 q = p[ring[k]];
    // Another corner at the same position, as where an outline touches itself, must not block the
    // ear.
    if (q == a || q == b || q == c) continue;
    if (InsideTriangle(q, a, b, c)) return false;
  }
  return true;
}

// A corner on a straight stretch is never an ear; removing it changes nothing.
bool DropStraightCorner(std::span<const Vec2> p, std::vector<int>& ring) {
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    if (Cross(p[ring[(i + n - 1) % n]], p[ring[i]], p[ring[(i + 1) % n]]) != 0.0f) continue;
    ring.erase(ring.begin() + static_cast<long>(i));
    return true;
  }
  return false;
}

}  // namespace

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> points) {
  std::vector<std::array<int, 3>> out;
  if (points.size() < 3) return out;
  std::vector<int> ring(points.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  // Reverses the indices, not the points, so results still refer to the caller's order.
  if (SignedArea(points) < 0.0f) std::reverse(ring.begin(), ring.end());
  while (ring.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < ring.size(); ++i) {
      if (!IsEar(points, ring, i)) continue;
      const size_t n = ring.size();
      out.push_back({ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped && !DropStraightCorner(points, ring)) return out;  // crossing edges: no ear is left
  }
  // The last three may be collinear; a flat triangle is left out.
  if (Cross(points[ring[0]], points[ring[1]], points[ring[2]]) > 0.0f) out.push_back({ring[0], ring[1], ring[2]});
  return out;
}

// Keeps the winding of the input; the result is empty when the polygon lies wholly beyond one
// side.
std::vector<Vec2> ClipToBox(std::vector<Vec2> polygon, Vec2 min, Vec2 max) {
  // One edge of the box at a time: keep the side where inside(p) holds.
  auto clip = [&polygon](auto inside, auto cross) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    polygon = std::move(out);
  };
  // Called only when a and b lie on opposite sides, so the divisor is not zero: an edge from x = 1
  // to 5 meets x = 2 at 0.25.
  auto atX = [](float x) { return [x](Vec2 a, Vec2 b) { return Vec2::Lerp(a, b, (x - a.x) / (b.x - a.x)); }; };
  auto atY = [](float y) { return [y](Vec2 a, Vec2 b) { return Vec2::Lerp(a, b, (y - a.y) / (b.y - a.y)); }; };
  clip([&](Vec2 p) { return p.x >= min.x; }, atX(min.x));
  clip([&](Vec2 p) { return p.x <= max.x; }, atX(max.x));
  clip([&](Vec2 p) { return p.y >= min.y; }, atY(min.y));
  clip([&](Vec2 p) { return p.y <= max.y; }, atY(max.y));
  return polygon;
}

}  // namespace engine
