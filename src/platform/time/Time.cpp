#include "platform/time/Time.h"

namespace engine {

Time::Time(std::function<double()> realClock) : realClock_(std::move(realClock)) {}

double Time::realtimeSinceStartup() const {
  return realClock_ ? realClock_() : static_cast<double>(frameCount_) * kFrameStep;
}

void Time::BeginFrame() {
  ++frameCount_;
  unscaledTime_ += kFrameStep;
  scaledTime_ += static_cast<double>(kFrameStep) * timeScale_;
  fixedAccumulator_ += static_cast<double>(kFrameStep) * timeScale_;
}

int Time::FixedStepsDue() {
  // A small tolerance keeps rounding from dropping a step at time scale 1.
  constexpr double kTolerance = 1e-7;
  int steps = 0;
  while (fixedAccumulator_ + kTolerance >= kFrameStep && steps < 8) {
    fixedAccumulator_ -= kFrameStep;
    ++steps;
  }
  if (steps == 8) fixedAccumulator_ = 0.0;  // never spiral at huge time scales
  return steps;
}

}  // namespace engine
