#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// One value of the remote configuration as the game reads it: an integer, a
// text, something else (a fraction, a list, true...) or nothing at all.
class RemoteConfigValue {
 public:
  enum class Kind { Missing, Integer, Text, Other };

  RemoteConfigValue() = default;
  static RemoteConfigValue Integer(int64_t value) { return RemoteConfigValue(Kind::Integer, value, {}); }
  static RemoteConfigValue Text(std::string value) { return RemoteConfigValue(Kind::Text, 0, std::move(value)); }
  // what: how the value reads, for the line that refuses it ("a fraction").
  static RemoteConfigValue Other(std::string what) { return RemoteConfigValue(Kind::Other, 0, std::move(what)); }

  Kind kind() const { return kind_; }
  std::optional<int64_t> AsInteger() const { return kind_ == Kind::Integer ? std::optional(integer_) : std::nullopt; }
  std::optional<std::string> AsText() const { return kind_ == Kind::Text ? std::optional(text_) : std::nullopt; }
  // "missing", "an integer", "a text", or what an Other value was made with.
  std::string Describe() const {
    switch (kind_) {
      case Kind::Missing: return "missing";
      case Kind::Integer: return "an integer";
      case Kind::Text: return "a text";
      case Kind::Other: return text_;
    }
    return {};
  }

 private:
  RemoteConfigValue(Kind kind, int64_t integer, std::string text)
      : kind_(kind), integer_(integer), text_(std::move(text)) {}

  Kind kind_ = Kind::Missing;
  int64_t integer_ = 0;
  std::string text_;
};

}  // namespace engine
