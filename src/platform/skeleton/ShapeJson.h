#pragma once
#include <initializer_list>
#include <vector>

#include "platform/data/Json.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace engine::shape_json {

// Attachment parts in the skeleton file format, for generators that write
// skeletons in code. Angles in degrees.
data::Json Circle(Vec2 at, float radius, Color color);
data::Json Ellipse(Vec2 at, Vec2 size, Color color, float rotation = 0.0f);
data::Json Rect(Vec2 at, Vec2 size, float corner, Color color, float rotation = 0.0f);
data::Json Polygon(const std::vector<Vec2>& points, Color color);
data::Json Arc(Vec2 at, Vec2 size, float thickness, float from, float to, Color color, float rotation = 0.0f);
data::Json Eye(Vec2 at, Vec2 size, float pupil, Vec2 look, Color sclera, Color pupilColor);
data::Json Mouth(Vec2 at, Vec2 size, float smile, float open, Color color, float rotation = 0.0f);
// An attachment of several parts, back to front.
data::Json Parts(std::vector<data::Json> parts);

// Outlines for polygons: a star of n points, and the band of a circle between two heights.
std::vector<Vec2> Star(Vec2 at, int points, float outer, float inner, float rotation = 90.0f);
std::vector<Vec2> CircleBand(Vec2 centre, float radius, float fromY, float toY, int steps = 8);

}  // namespace engine::shape_json
