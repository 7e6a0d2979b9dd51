/*
 * Builds the JSON objects that describe attachment parts, in the form SkeletonJson.cpp reads back.
 * Each shape function starts from Part, which writes the keys the shapes share, and then adds its
 * own keys. Parts wraps several of these objects into one attachment, while Star and CircleBand
 * return bare points that can be passed to Polygon.
 */
#include "platform/skeleton/ShapeJson.h"

#include <algorithm>
#include <cmath>

#include "platform/data/JsonValue.h"
#include "platform/math/Mathf.h"

namespace engine::shape_json {
namespace {

using data::Json;
using data::ToJson;

// A zero position or rotation is left out to keep the output short; the reader takes both keys as
// optional.
Json Part(const char* shape, Vec2 at, Color color, float rotation) {
  Json j = {{"shape", shape}};
  if (at.x != 0.0f || at.y != 0.0f) j["position"] = ToJson(at);
  if (rotation != 0.0f) j["rotation"] = rotation;
  j["color"] = ToJson(color);
  return j;
}

}  // namespace

Json Circle(Vec2 at, float radius, Color color) {
  Json j = Part("Circle", at, color, 0.0f);
  j["radius"] = radius;
  return j;
}

Json Ellipse(Vec2 at, Vec2 size, Color color, float rotation) {
  Json j = Part("Ellipse", at, color, rotation);
  j["size"] = ToJson(size);
  return j;
}

Json Rect(Vec2 at, Vec2 size, float corner, Color color, float rotation) {
  Json j = Part("Rect", at, color, rotation);
  j["size"] = ToJson(size);
  // A corner of zero or less is not written, and the reader accepts a Rect without it.
  if (corner > 0.0f) j["corner"] = corner;
  return j;
}

Json Polygon(const std::vector<Vec2>& points, Color color) {
  Json j = Part("Polygon", {}, color, 0.0f);
  Json list = Json::array();
  for (Vec2 p : points) list.push_back(ToJson(p));
  j["points"] = std::move(list);
  return j;
}

Json Arc(Vec2 at, Vec2 size, float thickness, float from, float to, Color color, float rotation) {
  Json j = Part("Arc", at, color, rotation);
  j["size"] = ToJson(size);
  j["thickness"] = thickness;
  j["from"] = from;
  j["to"] = to;
  return j;
}

Json Eye(Vec2 at, Vec2 size, float pupil, Vec2 look, Color sclera, Color pupilColor) {
  Json j = Part("Eye", at, sclera, 0.0f);
  j["size"] = ToJson(size);
  j["pupil"] = pupil;
  j["look"] = ToJson(look);
  j["pupilColor"] = ToJson(pupilColor);
  return j;
}

Json Mouth(Vec2 at, Vec2 size, float smile, float open, Color color, float rotation) {
  Json j = Part("Mouth", at, color, rotation);
  j["size"] = ToJson(size);
  j["smile"] = smile;
  j["open"] = open;
  return j;
}

Json Parts(std::vector<Json> parts) {
  Json list = Json::array();
  for (Json& p : parts) list.push_back(std::move(p));
  return Json{{"parts", std::move(list)}};
}

// Outer and inner points alternate, 180 / points degrees apart. Five points at rotation 90 give
// ten vertices 36 degrees apart: an outer one straight up, then an inner one at 126 degrees.
std::vector<Vec2> Star(Vec2 at, int points, float outer, float inner, float rotation) {
  std::vector<Vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    const float a = (rotation + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * Mathf::Deg2Rad;
    const float r = i % 2 == 0 ? outer : inner;
    out.push_back({at.x + r * std::cos(a), at.y + r * std::sin(a)});
  }
  return out;
}

// Walks the right edge from fromY to toY, then the left edge back, so the points form one closed
// outline of 2 * (steps + 1) points, 18 for 8 steps. Heights are relative to the centre, and steps
// must be at least 1 because it divides.
std::vector<Vec2> CircleBand(Vec2 centre, float radius, float fromY, float toY, int steps) {
  // Past the top or bottom of the circle the clamp gives width 0 instead of the square root of a
  // negative number.
  auto halfWidth = [radius](float y) { return std::sqrt(std::max(radius * radius - y * y, 0.0f)); };
  std::vector<Vec2> out;
  for (int i = 0; i <= steps; ++i) {
    const float y = Mathf::Lerp(fromY, toY, static_cast<float>(i) / static_cast<float>(steps));
    out.push_back({centre.x + halfWidth(y), centre.y + y});
  }
  for (int i = steps; i >= 0; --i) {
    const float y = Mathf::Lerp(fromY, toY, static_cast<float>(i) / static_cast<float>(steps));
    out.push_back({centre.x - halfWidth(y), centre.y + y});
  }
  return out;
}

}  // namespace engine::shape_json
