#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/Json.h"
#include "platform/data/MethodRegistry.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace engine::data {

// The largest magnitude a file may give a float field. A level is some
// hundred units across and a screen some thousand pixels; far beyond that a
// number is a mistake, and near float's limit it turns into infinity once
// scaled or squared.
inline constexpr double kMaxFileNumber = 1e6;

// Conversions between JSON values and field types, shared by the field reader,
// the field writer and the object properties of scene files. Each FromJson
// returns an empty string on success, else what was wrong with the value.
std::string FromJson(const Json& json, bool& out);
std::string FromJson(const Json& json, int& out);
std::string FromJson(const Json& json, int64_t& out);
std::string FromJson(const Json& json, float& out);
std::string FromJson(const Json& json, std::string& out);
std::string FromJson(const Json& json, Vec2& out);
std::string FromJson(const Json& json, Vec3& out);  // [x, y] leaves z at 0
std::string FromJson(const Json& json, Color& out);
// By name, or by number; names empty: numbers only.
std::string EnumFromJson(const Json& json, int64_t& out, std::span<const std::pair<int64_t, std::string_view>> names);

// An event call's static argument: a bool, a whole number (int), a number (float) or a string.
std::string ArgumentFromJson(const Json& json, Argument& out);

Json ToJson(Vec2 v);
Json ToJson(Vec3 v);   // [x, y] when z is 0
Json ToJson(Color c);  // "#RRGGBB(AA)" when exact in 8 bits, else [r, g, b, a]
Json EnumToJson(int64_t value, std::span<const std::pair<int64_t, std::string_view>> names);
Json ToJson(const Argument& argument);  // null for no argument

// A short rendering of a value for error messages.
std::string Describe(const Json& json);

}  // namespace engine::data
