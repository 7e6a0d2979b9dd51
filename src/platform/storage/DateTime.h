#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local wall-clock date-time (no time zone), to the microsecond, from
// 0001-01-01T00:00:00 on. The default value is that smallest date-time.
// Differences are plain differences of the two wall-clock readings.
class DateTime {
 public:
  using Duration = std::chrono::microseconds;

  constexpr DateTime() = default;
  static constexpr DateTime Min() { return DateTime(); }
  // Empty for a date that does not exist or a time of day out of range; years 1 to 9999.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int microsecond = 0);

  // "2025-03-07T18:05:09.000250": readable, sortable, and exact (six fraction digits).
  std::string ToText() const;
  // Takes back what ToText writes; the fraction may be absent or shorter. Empty for anything else.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;  // 1 to 12
  int Day() const;    // 1 to 31
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Microsecond() const;
  // Midnight of the same day.
  DateTime Date() const;

  DateTime operator+(Duration d) const { return DateTime(sinceMin_ + d); }
  DateTime operator-(Duration d) const { return DateTime(sinceMin_ - d); }
  Duration operator-(const DateTime& other) const { return sinceMin_ - other.sinceMin_; }
  bool operator==(const DateTime&) const = default;
  // By count: the web build's libc++ (14) has no <=> for durations.
  auto operator<=>(const DateTime& other) const { return sinceMin_.count() <=> other.sinceMin_.count(); }

  // A duration as a fraction of hours or of days.
  static double TotalHours(Duration d) { return std::chrono::duration<double, std::ratio<3600>>(d).count(); }
  static double TotalDays(Duration d) { return std::chrono::duration<double, std::ratio<86400>>(d).count(); }

 private:
  constexpr explicit DateTime(Duration sinceMin) : sinceMin_(sinceMin) {}
  std::chrono::local_time<Duration> Local() const;

  Duration sinceMin_{0};
};

}  // namespace engine
