#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Frame time of the simulation. Every frame advances exactly 1/60 s of unscaled
// time, whatever the display does; scaled time is that times the time scale.
// Real time comes from a clock: the wall clock in a window, the frame count in
// a headless run (so headless runs repeat exactly).
class Time {
 public:
  static constexpr float kFrameStep = 1.0f / 60.0f;

  explicit Time(std::function<double()> realClock = {});

  // Scaled time of this frame; inside FixedUpdate the fixed step.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime() : kFrameStep * timeScale_; }
  float unscaledDeltaTime() const { return kFrameStep; }
  float fixedDeltaTime() const { return kFrameStep; }
  double time() const { return scaledTime_; }
  double unscaledTime() const { return unscaledTime_; }
  double realtimeSinceStartup() const;
  uint64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // Caps rendering in a window; the simulation step stays 1/60 s.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Driven by the engine's frame loop.
  void BeginFrame();
  int FixedStepsDue();
  void SetInFixedStep(bool v) { inFixedStep_ = v; }

 private:
  std::function<double()> realClock_;
  float timeScale_ = 1.0f;
  int targetFrameRate_ = 60;
  double scaledTime_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
