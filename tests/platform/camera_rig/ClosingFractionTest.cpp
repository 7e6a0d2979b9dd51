// The rig's smoothing keeps its last exponential; a change of the step or of
// the time constant must still be seen at once.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera_rig/ClosingFraction.h"

namespace {

TEST(ClosingFractionTest, EachCallAnswersForItsOwnStepAndConstant) {
  struct Call {
    float smoothness, dt, expected;
  };
  const float e = 1.0f - std::exp(-1.0f / 60.0f / 0.15f);
  const Call calls[] = {
      {0.0f, 0.0f, 0.0f},                                         // the kept state at the start
      {0.15f, 1.0f / 60.0f, e},                                   // first step
      {0.15f, 1.0f / 60.0f, e},                                   // kept
      {0.15f, 1.0f / 30.0f, 1.0f - std::exp(-1.0f / 30.0f / 0.15f)},  // a longer step
      {0.6f, 1.0f / 30.0f, 1.0f - std::exp(-1.0f / 30.0f / 0.6f)},    // another constant
      {0.0f, 1.0f / 30.0f, 1.0f},                                 // no smoothing follows exactly
      {0.6f, 0.0f, 0.0f},                                         // no time closes nothing
      {0.15f, 1.0f / 60.0f, e},                                   // back to the first
  };
  engine::ClosingFraction closing;
  for (const Call& c : calls)
    EXPECT_EQ(closing(c.smoothness, c.dt), c.expected) << "smoothness " << c.smoothness << ", dt " << c.dt;
}

}  // namespace
