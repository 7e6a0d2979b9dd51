/*
 * Supplies the shapes, mark colours and point lists that picture recipes share. The point builders
 * return plain vectors, which can be moved or scaled before they are drawn, while the drawing
 * helpers paint straight onto the caller's Painter, so the order of calls decides what lies on
 * top. Helpers that fill with Atop need the body beneath them painted first. Nothing is kept
 * between calls.
 */
#include "art/ArtKit.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "art/Palette.h"
#include "platform/time/Random.h"

namespace art {

using engine::Random;

Color MarkColor(Mark mark) { return mark == Mark::Red ? palette::kRed : palette::kBlue; }
Color MarkDark(Mark mark) { return mark == Mark::Red ? palette::kRedDark : palette::kBlueDark; }
Color MarkLight(Mark mark) { return mark == Mark::Red ? palette::kRedLight : palette::kBlueLight; }
const char* MarkSuffix(Mark mark) { return mark == Mark::Red ? "red" : "blue"; }

void DrawMark(Painter& p, Mark mark, Vec2 c, float size, const Fill& fill) {
  if (mark == Mark::Red) {
    // An upward triangle whose area matches the square's, centred on its own middle.
    const float h = size * 0.95f, w = size * 1.1f;
    // For size 1 the triangle reaches 0.55 to each side, 0.551 up and 0.399 down from c, while the
    // square below reaches 0.39 each way.
    const Vec2 pts[3] = {{c.x - w * 0.5f, c.y - h * 0.42f}, {c.x + w * 0.5f, c.y - h * 0.42f}, {c.x, c.y + h * 0.58f}};
    p.Polygon(pts, fill);
  } else {
    p.Box(c, {size * 0.78f, size * 0.78f}, size * 0.08f, fill);
  }
}

void OutlinedCircle(Painter& p, Vec2 c, float r, const Fill& fill, float outline) {
  p.Circle(c, r + outline, Fill::Solid(palette::kInk));
  p.Circle(c, r, fill);
}

void OutlinedBox(Painter& p, Vec2 c, Vec2 size, float corner, const Fill& fill, float outline) {
  // size is the full extent, so it grows by the outline twice; the corner radius grows once, which
  // keeps the rim even round the corners.
  p.Box(c, size + Vec2{2 * outline, 2 * outline}, corner + outline, Fill::Solid(palette::kInk));
  p.Box(c, size, corner, fill);
}

void OutlinedEllipse(Painter& p, Vec2 c, Vec2 radii, const Fill& fill, float outline) {
  p.Ellipse(c, radii + Vec2{outline, outline}, Fill::Solid(palette::kInk));
  p.Ellipse(c, radii, fill);
}

void OutlinedPolygon(Painter& p, std::span<const Vec2> points, const Fill& fill, float outline) {
  p.Polygon(points, fill);
  // Stroked after the fill, because half of the line lies inside the edge. The default 0.045 gives
  // a 0.072 line, 0.036 on either side.
  p.Polyline(points, outline * 1.6f, Fill::Solid(palette::kInk), true);
}

void Shine(Painter& p, Vec2 c, float r) {
  p.Ellipse(c + Vec2{-0.35f * r, 0.42f * r}, {0.34f * r, 0.2f * r}, Fill::Solid(palette::kHighlight).Atop());
  p.Circle(c + Vec2{-0.62f * r, 0.22f * r}, 0.07f * r, Fill::Solid(palette::kHighlight).Atop());
}

std::vector<Vec2> RegularPolygon(Vec2 c, float r, int sides, float startDeg) {
  std::vector<Vec2> out;
  for (int i = 0; i < sides; ++i) {
    const float a = (startDeg + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * Mathf::Deg2Rad;
    out.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
  }
  return out;
}

std::vector<Vec2> Star(Vec2 c, float outer, float inner, int points, float startDeg) {
  std::vector<Vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, starting with a tip at startDeg. Five points give ten vertices,
    // 36 degrees apart.
    const float a = (startDeg + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * Mathf::Deg2Rad;
    out.push_back(c + Vec2{std::cos(a), std::sin(a)} * (i % 2 == 0 ? outer : inner));
  }
  return out;
}

std::vector<Vec2> Translated(std::vector<Vec2> points, Vec2 by) {
  for (Vec2& p : points) p += by;
  return points;
}

std::vector<Vec2> Scaled(std::vector<Vec2> points, Vec2 about, float by) {
  for (Vec2& p : points) p = about + (p - about) * by;
  return points;
}

void DrawSpeckles(Painter& p, const Speckles& s, const std::vector<Color>& colors) {
  Random random(s.seed);
  for (int i = 0; i < s.count; ++i) {
    // Position, radius and colour are drawn from the generator in this order; changing it changes
    // the pattern of every seed. colors must not be empty.
    const Vec2 at{random.Range(s.min.x, s.max.x), random.Range(s.min.y, s.max.y)};
    const float r = random.Range(s.radius.x, s.radius.y);
    const Fill fill = Fill::Solid(colors[static_cast<size_t>(random.Range(0, static_cast<int>(colors.size())))]).Atop();
    for (int wx = -1; wx <= 1; ++wx)
      for (int wy = -1; wy <= 1; ++wy) {
        // A zero period turns off copies on that axis, so a dot is painted once, three times or
        // nine times. With a period of 1, a dot at x = 0.48 also appears at -0.52.
        if ((wx != 0 && s.wrap.x == 0.0f) || (wy != 0 && s.wrap.y == 0.0f)) continue;
        p.Circle(at + Vec2{wx * s.wrap.x, wy * s.wrap.y}, r, fill);
      }
  }
}

}  // namespace art
