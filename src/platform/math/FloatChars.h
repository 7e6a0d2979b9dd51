#pragma once
// std::to_chars and std::from_chars for floating point, which the web build's
// libc++ (14) lacks: there fmt writes the same shortest round-trip digits (it
// may pick the plain form where the standard one picks the exponent) and
// strtod reads them back.
#include <charconv>
#include <cstddef>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include <fmt/format.h>

#include <cstdlib>
#include <string>
#endif

namespace engine {

// The shortest text that reads back as the same value.
template <class T>
std::to_chars_result FloatToChars(char* first, char* last, T value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value);
#else
  const auto room = static_cast<std::size_t>(last - first);
  const auto written = fmt::format_to_n(first, room, "{}", value);
  if (written.size > room) return {last, std::errc::value_too_large};
  return {written.out, std::errc{}};
#endif
}

// Fixed notation with this many decimals.
inline std::to_chars_result FixedToChars(char* first, char* last, double value, int decimals) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
#else
  const auto room = static_cast<std::size_t>(last - first);
  const auto written = fmt::format_to_n(first, room, "{:.{}f}", value, decimals);
  if (written.size > room) return {last, std::errc::value_too_large};
  return {written.out, std::errc{}};
#endif
}

inline std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  const std::string text(first, last);
  char* end = nullptr;
  const double read = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  value = read;
  return {first + (end - text.c_str()), std::errc{}};
#endif
}

}  // namespace engine
