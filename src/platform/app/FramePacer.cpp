/*
 * Converts clock readings into a count of fixed-length frames to simulate and a time to sleep.
 * FramesDue moves unspent time between calls in the accumulator, while SecondsToWait only reads
 * that state.
 */
#include "platform/app/FramePacer.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace engine {
namespace {

constexpr double kStep = Time::kFrameStep;
// Keeps rounding of the clock from dropping a frame that is due.
constexpr double kTolerance = 1e-9;

}  // namespace

// A full step is preloaded so one frame is due at once.
FramePacer::FramePacer(double start) : last_(start), lastRender_(start - 1.0), accumulator_(kStep) {}

int FramePacer::FramesDue(double now) {
  accumulator_ += std::max(0.0, now - last_);
  last_ = std::max(last_, now);
  int due = static_cast<int>((accumulator_ + kTolerance) / kStep);
  // With an empty accumulator, a 0.1 s stall makes 6 frames due: 4 are returned and the backlog is
  // cleared.
  if (due > kMaxFramesPerRender) {
    accumulator_ = 0.0;
    return kMaxFramesPerRender;
  }
  // The tolerance can grant a frame slightly early, which would leave a tiny negative remainder.
  accumulator_ = std::max(0.0, accumulator_ - due * kStep);
  return due;
}

double FramePacer::SecondsToWait(double now, int targetFrameRate) const {
  const double untilFrame = kStep - (accumulator_ + std::max(0.0, now - last_));
  const double untilRender = targetFrameRate > 0 ? lastRender_ + 1.0 / targetFrameRate - now : 0.0;
  return std::max({untilFrame, untilRender, 0.0});
}

}  // namespace engine
