/*
 * Works out and prints the cooldown from the two times it is given; it reads no clock and keeps no
 * state.
 */
#include "rewards/SpinCountDown.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "player/Config.h"

int64_t SpinCountDown::Remaining(engine::DateTime last, engine::DateTime now) {
  // Elapsed time is rounded down, so 10.9 seconds count as 10 and the wheel is not reported ready
  // early.
  const int64_t elapsed = std::chrono::floor<std::chrono::seconds>(now - last).count();
  const double cooldown = static_cast<double>(Config::FREE_SPIN_COOLDOWN_HOURS) * 3600.0;
  return static_cast<int64_t>(std::floor(cooldown - static_cast<double>(elapsed)));
}

std::string SpinCountDown::Format(int64_t seconds) {
  // An overdue time prints as 00:00:00; 3725 seconds print as 01:02:05.
  const int64_t s = seconds < 0 ? 0 : seconds;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(s / 3600 % 24), static_cast<int>(s / 60 % 60),
                static_cast<int>(s % 60));
  return text;
}
