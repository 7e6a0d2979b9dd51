/*
 * Checks that the system clock gives local wall clock time, by moving the process to several time
 * zones and comparing each reading with UTC plus the expected offset.
 */
#include "platform/services/SystemClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    // Copied, because setenv may invalidate the string getenv returned. An unset TZ leaves this
    // empty, so the destructor unsets the variable again.
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    if (old_)
      ::setenv("TZ", old_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> old_;
};

engine::DateTime UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  // tm counts years from 1900 and months from 0; a leap second, reported as 60, is clamped to 59.
  return *engine::DateTime::FromParts(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                                      std::min(utc.tm_sec, 59));
}

// The meta game's dates are the device's local wall clock, not UTC.
TEST(SystemClockTest, NowIsLocalWallClockTime) {
  const struct {
    const char* tz;
    // POSIX zone strings count hours west of UTC, so "XXT-5" is five hours ahead.
    std::chrono::hours offset;
  } cases[] = {{"UTC0", 0h}, {"XXT-5", 5h}, {"YYT+3", -3h}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tz);
    ScopedTimeZone zone(c.tz);
    const auto difference = engine::SystemClock().Now() - UtcNow() - c.offset;
    EXPECT_LT(std::chrono::abs(difference), 5s);
  }
}

}  // namespace
