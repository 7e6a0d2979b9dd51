/*
 * Turns simple shapes into fills, triangles and text runs on the DrawList, in screen pixels with y
 * down. Rectangles, circles and the two bars of a cross go out as convex fills; the star is not
 * convex, so it is built triangle by triangle.
 */
#include "platform/services/OverlayPainter.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/DrawList.h"

namespace engine {
namespace {

constexpr int kCircleSegments = 32;
constexpr int kStarPoints = 5;
constexpr float kStarInnerRatio = 0.45f;

// Angle 0 is straight up and angles grow clockwise on screen; the cosine is subtracted because y
// points down. With radius 10, an angle of pi/2 gives the point 10 to the right of the centre.
Vec2 OnCircle(Vec2 center, float radius, float angle) {
  return {center.x + radius * std::sin(angle), center.y - radius * std::cos(angle)};
}

}  // namespace

void OverlayPainter::Fill(const Rect& r, Color color) {
  const Vec2 max = r.min + r.size;
  out_.ConvexFill({r.min, {max.x, r.min.y}, max, {r.min.x, max.y}}, color, Material::Normal);
}

void OverlayPainter::Circle(Vec2 center, float radius, Color color) {
  std::vector<Vec2> outline;
  outline.reserve(kCircleSegments);
  for (int i = 0; i < kCircleSegments; ++i)
    outline.push_back(OnCircle(center, radius, 2.0f * std::numbers::pi_v<float> * i / kCircleSegments));
  out_.ConvexFill(outline, color, Material::Normal);
}

void OverlayPainter::Star(Vec2 center, float radius, Color color) {
  // Not convex, but every edge sees the centre: a fan from it covers the star.
  out_.Begin(0, Material::Normal);
  const int hub = out_.Vertex(center, {}, color);
  int tips[2 * kStarPoints];
  for (int i = 0; i < 2 * kStarPoints; ++i) {
    // Even corners are tips and odd ones notches, 36 degrees apart: a radius of 10 alternates
    // between 10 and 4.5.
    const float r = i % 2 == 0 ? radius : radius * kStarInnerRatio;
    tips[i] = out_.Vertex(OnCircle(center, r, std::numbers::pi_v<float> * i / kStarPoints), {}, color);
  }
  // The modulo joins corner 9 to corner 0, which closes the outline.
  for (int i = 0; i < 2 * kStarPoints; ++i) out_.Triangle(hub, tips[i], tips[(i + 1) % (2 * kStarPoints)]);
}

void OverlayPainter::Cross(Vec2 center, float size, float thickness, Color color) {
  const float h = size * 0.5f;
  // A 45 degree offset has equal x and y parts, each its length over the square root of 2:
  // thickness 4 gives 2 / 1.414, about 1.41.
  const float t = thickness * 0.5f / std::numbers::sqrt2_v<float>;  // half the thickness, along each axis
  for (const float sign : {1.0f, -1.0f}) {
    const Vec2 a = center + Vec2{-h, -h * sign}, b = center + Vec2{h, h * sign};
    // Perpendicular to the bar's direction for either sign, so the four corners form a rectangle.
    const Vec2 side{t, -t * sign};
    out_.ConvexFill({a + side, b + side, b - side, a - side}, color, Material::Normal);
  }
}

void OverlayPainter::Label(std::string text, Vec2 center, float pixels, Color color, bool bold) {
  DrawText run;
  run.text = std::move(text);
  run.emSize = pixels;
  run.alignment = TextAlignment::Center;
  run.bold = bold;
  run.color = color;
  run.origin = center;
  run.axisY = {0.0f, -1.0f};  // lines go up the screen, which is y down
  out_.Text(std::move(run));
}

}  // namespace engine
