/*
 * Converts between calendar fields, text and a single count of microseconds since the smallest
 * date. Parsing checks the fixed layout, reads the numbers and hands them to FromParts, which
 * decides whether they form a real date and time. Going the other way, the accessors and ToText
 * rebuild a local time from the count and split it into date and time of day.
 */
#include "platform/storage/DateTime.h"

#include <cstdio>

namespace engine {

namespace {

using namespace std::chrono;

// Zero point of the stored count: FromParts and Date subtract it, Local adds it back, so all three
// must use the same day.
constexpr local_days kMinDay{year{1} / January / 1};

struct Parts {
  year_month_day date;
  hh_mm_ss<DateTime::Duration> time;
};

// Flooring to whole days gives the date; what is left is the time of day, from zero up to just
// under 24 hours.
Parts Split(local_time<DateTime::Duration> t) {
  const local_days day = floor<days>(t);
  return {year_month_day{day}, hh_mm_ss<DateTime::Duration>{t - day}};
}

// Reads exactly `width` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t width) {
  if (pos + width > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    // Signs and spaces are refused as well, so "-5" is no two-digit number.
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The fraction after "SS": absent, or "." with 1 to 6 digits, as microseconds.
std::optional<int> Fraction(std::string_view rest) {
  if (rest.empty()) return 0;
  // At most seven characters, the point included, which keeps the result below one million.
  if (rest[0] != '.' || rest.size() < 2 || rest.size() > 7) return std::nullopt;
  const auto digits = Digits(rest, 1, rest.size() - 1);
  if (!digits) return std::nullopt;
  int scale = 1;
  // Pads on the right to six digits: ".25" gives 25, then four multiplications by ten make 250000
  // microseconds.
  for (size_t i = rest.size() - 1; i < 6; ++i) scale *= 10;
  return *digits * scale;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int y, int mo, int d, int h, int mi, int s, int us) {
  // Ranges are checked before the chrono types are built, because month and day cannot hold every
  // int and a large value could turn into a valid one.
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31) return std::nullopt;
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Catches days that the month lacks, such as 30 February, or 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;
  if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || us < 0 || us > 999999) return std::nullopt;
  const Duration time = hours{h} + minutes{mi} + seconds{s} + microseconds{us};
  return DateTime(local_days{date} - kMinDay + time);
}

local_time<DateTime::Duration> DateTime::Local() const { return kMinDay + sinceMin_; }

std::string DateTime::ToText() const {
  const Parts p = Split(Local());
  char text[40];
  // The fraction is padded on the left, so 50 microseconds print as "000050" and Parse reads the
  // same value back.
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%06lld", static_cast<int>(p.date.year()),
                static_cast<unsigned>(p.date.month()), static_cast<unsigned>(p.date.day()),
                static_cast<int>(p.time.hours().count()), static_cast<int>(p.time.minutes().count()),
                static_cast<int>(p.time.seconds().count()), static_cast<long long>(p.time.subseconds().count()));
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kSeparators = "--T::";
  constexpr size_t kSeparatorAt[] = {4, 7, 10, 13, 16};
  // 19 is the length up to the seconds; the fixed indexes and substr(19) below rely on it.
  if (text.size() < 19) return std::nullopt;
  for (size_t i = 0; i < kSeparators.size(); ++i)
    if (text[kSeparatorAt[i]] != kSeparators[i]) return std::nullopt;
  const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  const auto us = Fraction(text.substr(19));
  if (!y || !mo || !d || !h || !mi || !s || !us) return std::nullopt;
  return FromParts(*y, *mo, *d, *h, *mi, *s, *us);
}

int DateTime::Year() const { return static_cast<int>(Split(Local()).date.year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Split(Local()).date.month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Split(Local()).date.day())); }
int DateTime::Hour() const { return static_cast<int>(Split(Local()).time.hours().count()); }
int DateTime::Minute() const { return static_cast<int>(Split(Local()).time.minutes().count()); }
int DateTime::Second() const { return static_cast<int>(Split(Local()).time.seconds().count()); }
int DateTime::Microsecond() const { return static_cast<int>(Split(Local()).time.subseconds().count()); }

DateTime DateTime::Date() const { return DateTime(floor<days>(Local()) - kMinDay); }

}  // namespace engine
