#pragma once
#include <concepts>
#include <limits>

namespace engine {

// a + b held at the limits of T instead of overflowing.
template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// -a held at the limits of T (the negation of the smallest value is the largest).
template <std::signed_integral T>
constexpr T SaturatingNegate(T a) {
  return a == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -a;
}

}  // namespace engine
