#include "platform/app/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/time/Time.h"

namespace engine {
namespace {

constexpr double kStep = Time::kFrameStep;
constexpr double kStart = 100.0;

// Renders `renders` times, every `interval` seconds; returns the frames run at each render.
std::vector<int> Simulate(double interval, int renders) {
  FramePacer pacer(kStart);
  std::vector<int> due;
  for (int i = 0; i < renders; ++i) due.push_back(pacer.FramesDue(kStart + i * interval));
  return due;
}

int Sum(const std::vector<int>& v) {
  int total = 0;
  for (int n : v) total += n;
  return total;
}

TEST(FramePacerTest, RunsOneFrameAtOnceThenKeepsRealTime) {
  struct Case {
    const char* name;
    double renderInterval;
    int framesPerRender;
  };
  for (const Case& c : {Case{"60 Hz", kStep, 1}, Case{"30 Hz", 2 * kStep, 2}, Case{"15 Hz", 4 * kStep, 4}}) {
    SCOPED_TRACE(c.name);
    const std::vector<int> due = Simulate(c.renderInterval, 31);
    EXPECT_EQ(due.front(), 1);  // the first picture does not wait a frame
    for (size_t i = 1; i < due.size(); ++i) EXPECT_EQ(due[i], c.framesPerRender) << "render " << i;
  }
}

TEST(FramePacerTest, RendersFasterThanTheStepRunFramesOnlyWhenDue) {
  const std::vector<int> due = Simulate(kStep / 4, 241);  // one second
  EXPECT_EQ(Sum(due), 61);  // the frames of that second, plus the first one
  for (int n : due) EXPECT_LE(n, 1);
}

TEST(FramePacerTest, AStallRunsAtMostFourFramesAndDropsTheRest) {
  FramePacer pacer(kStart);
  EXPECT_EQ(pacer.FramesDue(kStart), 1);
  EXPECT_EQ(pacer.FramesDue(kStart + 2.0), FramePacer::kMaxFramesPerRender);
  // The two seconds behind are forgotten, not paid back over the next renders.
  EXPECT_EQ(pacer.FramesDue(kStart + 2.0 + kStep), 1);
  EXPECT_EQ(pacer.FramesDue(kStart + 2.0 + 2 * kStep), 1);
}

TEST(FramePacerTest, AClockGoingBackwardsRunsNothing) {
  FramePacer pacer(kStart);
  EXPECT_EQ(pacer.FramesDue(kStart), 1);
  EXPECT_EQ(pacer.FramesDue(kStart - 5.0), 0);
  EXPECT_EQ(pacer.FramesDue(kStart + kStep), 1);
}

TEST(FramePacerTest, WaitsForTheNextFrameAndTheRenderCap) {
  FramePacer pacer(kStart);
  ASSERT_EQ(pacer.FramesDue(kStart), 1);
  pacer.Rendered(kStart);
  EXPECT_NEAR(pacer.SecondsToWait(kStart, 0), kStep, 1e-9);           // uncapped: the next frame
  EXPECT_NEAR(pacer.SecondsToWait(kStart, 60), kStep, 1e-9);
  EXPECT_NEAR(pacer.SecondsToWait(kStart, 20), 1.0 / 20, 1e-9);       // the cap is the later one
  EXPECT_NEAR(pacer.SecondsToWait(kStart + 0.01, 20), 0.04, 1e-9);
  EXPECT_EQ(pacer.SecondsToWait(kStart + 1.0, 20), 0.0);              // late: no waiting
}

}  // namespace
}  // namespace engine
