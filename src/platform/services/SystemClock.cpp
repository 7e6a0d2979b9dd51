/*
 * Splits the system clock's current instant into local calendar parts plus microseconds, giving
 * DateTime::Min() when either conversion fails.
 */
#include "platform/services/SystemClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::Now() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // floor rounds down even for times before 1970, so now - whole stays within 0 to 999999
  // microseconds.
  const auto whole = floor<seconds>(now);
  const std::time_t seconds = system_clock::to_time_t(whole);
  std::tm local{};
  if (!::localtime_r(&seconds, &local)) return DateTime::Min();
  const int micro = static_cast<int>(duration_cast<microseconds>(now - whole).count());
  // A leap second reads as the last second of its minute.
  return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                             std::min(local.tm_sec, 59), micro)
      .value_or(DateTime::Min());
}

}  // namespace engine
