#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One name/value pair of an analytics event: a text or a 64-bit integer.
struct AnalyticsParameter {
  using Value = std::variant<std::string, int64_t>;

  AnalyticsParameter(std::string parameterName, std::string text) : name(std::move(parameterName)), value(std::move(text)) {}
  AnalyticsParameter(std::string parameterName, int64_t number) : name(std::move(parameterName)), value(number) {}

  std::string name;
  Value value;

  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

}  // namespace engine
