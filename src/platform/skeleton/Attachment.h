#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace engine {

// The vector primitives an attachment is drawn from. Eye and Mouth are the
// two face shapes every character needs, so data files need not build them
// from arcs and ellipses by hand.
enum class ShapeKind { Circle, Ellipse, Rect, Polygon, Arc, Eye, Mouth };

// One filled primitive of an attachment, in the slot's bone space.
struct ShapePart {
  ShapeKind kind = ShapeKind::Circle;
  Vec2 position;
  float rotation = 0.0f;  // degrees, counter-clockwise
  Color color = Color::White();
  Vec2 size{1.0f, 1.0f};  // width and height (Circle: radius * 2 both ways)
  float corner = 0.0f;    // Rect: corner radius
  std::vector<Vec2> points;  // Polygon: a simple outline, either winding
  float thickness = 0.1f;    // Arc: stroke width
  float from = 0.0f;         // Arc: start and end angle, degrees
  float to = 360.0f;
  float pupil = 0.3f;         // Eye: pupil radius as a share of the eye's height
  Vec2 look;                  // Eye: pupil offset as a share of the room it has
  Color pupilColor = Color::Black();
  float smile = 0.5f;         // Mouth: -1 frown .. 1 smile
  float open = 0.3f;          // Mouth: opening as a share of its height
};

// A flat-coloured vertex of a triangle list.
struct ColorVertex {
  Vec2 position;
  Color color;
};

// A named picture a slot can show. Its parts are tessellated once at load
// into a triangle list, so drawing only transforms vertices.
struct Attachment {
  std::string name;
  std::vector<ShapePart> parts;
  std::vector<ColorVertex> vertices;  // three per triangle, back to front
};

}  // namespace engine
