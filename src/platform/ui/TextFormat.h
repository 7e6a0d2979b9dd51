#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::ui {

// Fills "{0}"-style patterns, as the interface's labels are written
// ("LEVEL {0}", "+{0}", "{0}:{1:D2}"). {n} is the n-th argument in plain
// form: whole numbers in decimal, numbers as short as they read back exactly
// (0.5, 7), text as it is. {n:Dk} pads a whole number with zeros to k digits,
// {n:Fk} writes a number with k decimals. {{ and }} are literal braces. A
// placeholder without its argument, or one we cannot read, is kept as written.
class TextFormat {
 public:
  using Arg = std::variant<int64_t, float, double, std::string>;

  static std::string Format(std::string_view pattern, std::span<const Arg> args);

  template <class... A>
  static std::string Of(std::string_view pattern, const A&... args) {
    const std::array<Arg, sizeof...(A)> list{ToArg(args)...};  // on the stack: a label a frame allocates nothing
    return Format(pattern, list);
  }

 private:
  template <class T>
  static Arg ToArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
      return std::string(value ? "true" : "false");
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
      return static_cast<int64_t>(value);
    else if constexpr (std::is_same_v<T, float>)
      return value;
    else if constexpr (std::is_floating_point_v<T>)
      return static_cast<double>(value);
    else
      return std::string(std::string_view(value));
  }
};

}  // namespace engine::ui
