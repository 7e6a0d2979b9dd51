/*
 * Converts single JSON values to field types and back, and words the error when a value does not
 * fit. Each reader checks the JSON type first, then the range, and assigns out only once the whole
 * value has passed, so a failed read keeps the old value. Floats, alone or inside vectors, colours
 * and arguments, go through FloatFromJson and share its limit. The writers choose the shortest
 * notation that the readers turn back into the same value.
 */
#include "platform/data/JsonValue.h"

#include <array>
#include <cmath>
#include <limits>

namespace engine::data {
namespace {

std::string Expected(std::string_view what, const Json& got) {
  return "expected " + std::string(what) + ", got " + Describe(got);
}

// Checks the shape only: both size limits are inclusive, and one non-number element, such as true
// or null, refuses the whole array. Ranges are left to FloatsFromJson.
bool NumberArray(const Json& json, size_t minSize, size_t maxSize) {
  if (!json.is_array() || json.size() < minSize || json.size() > maxSize) return false;
  for (const Json& e : json)
    if (!e.is_number()) return false;
  return true;
}

// Every number a file binds to a float: finite and within kMaxFileNumber, so
// that nothing derived from it (a world position, a size times a scale, an
// area) leaves float range on its way into the physics world.
std::string FloatFromJson(const Json& json, float& out) {
  const double v = json.get<double>();
  // Written as a negated <= so that NaN, for which every comparison is false, is refused too.
  // Exactly 1000000 still passes.
  if (!(std::fabs(v) <= kMaxFileNumber)) {
    const std::string max = std::to_string(static_cast<int64_t>(kMaxFileNumber));
    return "number " + Describe(json) + " is out of range (from -" + max + " to " + max + ")";
  }
  out = static_cast<float>(v);
  return {};
}

// [a, b, ...] into floats; the first bad element is named by its index.
template <size_t N>
std::string FloatsFromJson(const Json& json, std::array<float, N>& out) {
  // Elements the array lacks keep what the caller put in out, which is how a missing z or alpha
  // gets its default.
  for (size_t i = 0; i < json.size() && i < N; ++i)
    if (std::string problem = FloatFromJson(json[i], out[i]); !problem.empty())
      return "[" + std::to_string(i) + "]: " + problem;
  return {};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Does not check for overflow: the text must have at most eight digits to fit 32 bits. On a bad
// digit out holds a partial value, so use it only after true.
bool ParseHex(std::string_view text, uint32_t& out) {
  out = 0;
  for (char c : text) {
    const int d = HexDigit(c);
    if (d < 0) return false;
    out = out * 16 + static_cast<uint32_t>(d);
  }
  return true;
}

// The byte a channel came from, or -1 when the float is not one of k/255.
int ExactByte(float channel) {
  // Rounds to the nearest byte, then divides back and compares exactly. 1.0 gives 255, while 0.5
  // gives 127.5, rounds to 128, and 128/255 is not 0.5, so the result is -1.
  const long byte = std::lround(channel * 255.0f);
  if (byte < 0 || byte > 255 || static_cast<float>(byte) / 255.0f != channel) return -1;
  return static_cast<int>(byte);
}

std::string JoinNames(std::span<const std::pair<int64_t, std::string_view>> names) {
  std::string out;
  for (const auto& [value, name] : names) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

}  // namespace

std::string FromJson(const Json& json, bool& out) {
  if (!json.is_boolean()) return Expected("true or false", json);
  out = json.get<bool>();
  return {};
}

std::string FromJson(const Json& json, int64_t& out) {
  // Goes by how the number is stored, not its value: 3 is accepted, 3.0 is a float and refused.
  if (!json.is_number_integer()) return Expected("a whole number", json);
  // Values above the int64_t maximum are held as unsigned; without this test 9223372036854775808
  // would come out negative.
  if (json.is_number_unsigned() && json.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
    return "number " + Describe(json) + " is too large";
  out = json.get<int64_t>();
  return {};
}

std::string FromJson(const Json& json, int& out) {
  // Read at 64 bits first so the range can be tested before narrowing; a direct cast could turn
  // 4294967297 into 1.
  int64_t wide = 0;
  if (std::string problem = FromJson(json, wide); !problem.empty()) return problem;
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    return "number " + Describe(json) + " is out of range";
  out = static_cast<int>(wide);
  return {};
}

std::string FromJson(const Json& json, float& out) {
  if (!json.is_number()) return Expected("a number", json);
  return FloatFromJson(json, out);
}

std::string FromJson(const Json& json, std::string& out) {
  if (!json.is_string()) return Expected("a string", json);
  out = json.get<std::string>();
  return {};
}

std::string FromJson(const Json& json, Vec2& out) {
  if (!NumberArray(json, 2, 2)) return Expected("[x, y]", json);
  std::array<float, 2> v{};
  if (std::string problem = FloatsFromJson(json, v); !problem.empty()) return problem;
  out = {v[0], v[1]};
  return {};
}

std::string FromJson(const Json& json, Vec3& out) {
  if (!NumberArray(json, 2, 3)) return Expected("[x, y] or [x, y, z]", json);
  // Starts at zero, so [1, 2] becomes (1, 2, 0).
  std::array<float, 3> v{};
  if (std::string problem = FloatsFromJson(json, v); !problem.empty()) return problem;
  out = {v[0], v[1], v[2]};
  return {};
}

std::string FromJson(const Json& json, Color& out) {
  constexpr std::string_view kWhat = "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]";
  if (NumberArray(json, 3, 4)) {
    // Alpha starts at 1, so [r, g, b] is opaque. Channels are held only to the general float
    // limit, not to 0..1.
    std::array<float, 4> v{0.0f, 0.0f, 0.0f, 1.0f};
    if (std::string problem = FloatsFromJson(json, v); !problem.empty()) return problem;
    out = {v[0], v[1], v[2], v[3]};
    return {};
  }
  if (!json.is_string()) return Expected(kWhat, json);
  const std::string& text = json.get_ref<const std::string&>();
  uint32_t bits = 0;
  // Seven characters are "#" and six digits, nine are "#" and eight. This test must come before
  // substr(1), which throws on an empty string.
  const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#';
  if (!shapeOk || !ParseHex(std::string_view(text).substr(1), bits)) return Expected(kWhat, json);
  out = Color::Hex(bits, text.size() == 9);
  return {};
}

std::string EnumFromJson(const Json& json, int64_t& out, std::span<const std::pair<int64_t, std::string_view>> names) {
  if (json.is_string()) {
    const std::string& text = json.get_ref<const std::string&>();
    // The match is exact and case-sensitive, and the first entry with the name wins.
    for (const auto& [value, name] : names) {
      if (name != text) continue;
      out = value;
      return {};
    }
    if (names.empty()) return "expected a number for this enumeration, got " + Describe(json);
    return "unknown value " + Describe(json) + " (one of " + JoinNames(names) + ")";
  }
  // A number is not compared with the names, so a value without a name is still accepted.
  // EnumToJson relies on this when it writes such a value as a number.
  if (!json.is_number_integer()) return Expected(names.empty() ? "a whole number" : "a name or a whole number", json);
  return FromJson(json, out);
}

std::string ArgumentFromJson(const Json& json, Argument& out) {
  if (json.is_boolean()) {
    out = json.get<bool>();
  } else if (json.is_number_integer()) {
    int value = 0;
    if (std::string problem = FromJson(json, value); !problem.empty()) return problem;
    out = value;
  } else if (json.is_number()) {
    float value = 0.0f;
    if (std::string problem = FloatFromJson(json, value); !problem.empty()) return problem;
    out = value;
  } else if (json.is_string()) {
    out = json.get<std::string>();
  } else {
    return Expected("a bool, a number or a string", json);
  }
  return {};
}

Json ToJson(const Argument& argument) {
  return std::visit(
      [](const auto& value) -> Json {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
          return nullptr;
        else
          return value;
      },
      argument);
}

Json ToJson(Vec2 v) { return Json::array({v.x, v.y}); }

// Dropping a zero z loses nothing, since the Vec3 reader fills it in as 0.
Json ToJson(Vec3 v) { return v.z == 0.0f ? Json::array({v.x, v.y}) : Json::array({v.x, v.y, v.z}); }

Json ToJson(Color c) {
  const int bytes[4] = {ExactByte(c.r), ExactByte(c.g), ExactByte(c.b), ExactByte(c.a)};
  // One channel that is not an exact byte switches the whole colour to floats, so no channel is
  // rounded.
  for (int b : bytes)
    if (b < 0) return Json::array({c.r, c.g, c.b, c.a});
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  // Alpha is left out when it is 255: opaque red gives "#FF0000", and with alpha 128/255 it gives
  // "#FF000080".
  for (int i = 0; i < (bytes[3] == 255 ? 3 : 4); ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

Json EnumToJson(int64_t value, std::span<const std::pair<int64_t, std::string_view>> names) {
  for (const auto& [v, name] : names)
    if (v == value) return std::string(name);
  return value;
}

std::string Describe(const Json& json) {
  constexpr size_t kMax = 40;
  std::string text = json.dump();
  // The dots count towards the limit: 40 characters stay whole, 41 become the first 37 and "...".
  if (text.size() > kMax) text = text.substr(0, kMax - 3) + "...";
  return text;
}

}  // namespace engine::data
