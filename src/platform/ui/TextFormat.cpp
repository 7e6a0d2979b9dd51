/*
 * Builds a string from a pattern by replacing numbered placeholders with arguments. Format scans
 * the pattern once from left to right and hands the text between braces to Fill, which picks the
 * argument and the conversion. A placeholder that Fill turns down is not an error: it stays in the
 * output as written.
 */
#include "platform/ui/TextFormat.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/math/FloatChars.h"

namespace engine::ui {
namespace {

std::optional<int> Digits(std::string_view s) {
  if (s.empty() || s.size() > 2) return std::nullopt;
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops quietly at the first character it cannot use, so the end check is what
  // refuses "1a".
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

template <class T>
std::string Shortest(T value) {
  char buffer[64];
  const auto [end, ec] = FloatToChars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string Plain(const TextFormat::Arg& arg) {
  if (const auto* i = std::get_if<int64_t>(&arg)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&arg)) return Shortest(*f);
  if (const auto* d = std::get_if<double>(&arg)) return Shortest(*d);
  return std::get<std::string>(arg);
}

double AsNumber(const TextFormat::Arg& arg) {
  if (const auto* i = std::get_if<int64_t>(&arg)) return static_cast<double>(*i);
  if (const auto* f = std::get_if<float>(&arg)) return *f;
  if (const auto* d = std::get_if<double>(&arg)) return *d;
  // Reached only by a string, which Fill turns away before any numeric conversion.
  return 0.0;
}

// Rounds to a whole number, halves away from zero, and pads the digits; the minus sign is not
// counted in the width. With width 3, -7.4 gives "-007" and 1234 stays "1234". A value that rounds
// to zero loses its sign, so -0.4 gives "000".
std::string ZeroPadded(const TextFormat::Arg& arg, int width) {
  const double value = AsNumber(arg);
  const auto whole = static_cast<int64_t>(std::llround(std::fabs(value)));
  std::string digits = std::to_string(whole);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return (value < 0.0 && whole != 0 ? "-" : "") + digits;
}

std::string Fixed(const TextFormat::Arg& arg, int decimals) {
  char buffer[64];
  const auto [end, ec] =
      FixedToChars(buffer, buffer + sizeof buffer, AsNumber(arg), decimals);
  return ec == std::errc{} ? std::string(buffer, end) : std::string();
}

// The text of one placeholder body ("0", "1:D2"); nullopt when it cannot be filled.
std::optional<std::string> Fill(std::string_view body, std::span<const TextFormat::Arg> args) {
  const size_t colon = body.find(':');
  const std::optional<int> index = Digits(body.substr(0, colon));
  if (!index || *index >= static_cast<int>(args.size())) return std::nullopt;
  const TextFormat::Arg& arg = args[static_cast<size_t>(*index)];
  if (colon == std::string_view::npos) return Plain(arg);
  const std::string_view formatCode = body.substr(colon + 1);
  const bool numeric = !std::holds_alternative<std::string>(arg);
  // A bare "D" or "F" means zero digits. An empty code, as in "0:", also gets 0 here and is
  // refused on the next line, before its first character is read.
  const std::optional<int> width = formatCode.size() > 1 ? Digits(formatCode.substr(1)) : std::optional<int>(0);
  if (!numeric || !width || formatCode.empty()) return std::nullopt;
  if (formatCode[0] == 'D' || formatCode[0] == 'd') return ZeroPadded(arg, *width);
  if (formatCode[0] == 'F' || formatCode[0] == 'f') return Fixed(arg, *width);
  return std::nullopt;
}

}  // namespace

std::string TextFormat::Format(std::string_view pattern, std::span<const Arg> args) {
  std::string out;  // not reserved: a short label stays in the string's own room
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Tested before placeholders, so "{{0}}" comes out as the literal "{0}".
    const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
    if ((c == '{' || c == '}') && doubled) {
      out += c;
      ++i;
      continue;
    }
    const size_t close = c == '{' ? pattern.find('}', i + 1) : std::string_view::npos;
    const std::optional<std::string> filled =
        close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(i + 1, close - i - 1), args);
    // Ordinary characters come this way too. For a refused placeholder only the brace is copied
    // and the scan goes on just after it, so a later one still works: "{a {0}" with 7 gives "{a
    // 7".
    if (!filled) {
      out += c;
      continue;
    }
    out += *filled;
    // The loop's own step then passes the closing brace; the inserted text is never scanned for
    // placeholders.
    i = close;
  }
  return out;
}

}  // namespace engine::ui
