#pragma once

namespace engine {

// Turns wall-clock time into 1/60 s simulation frames for a window.
// Real time accumulates; each render runs the frames that are due, at most
// kMaxFramesPerRender, and drops the rest of a longer stall so a slow frame
// never makes the next one slower. Times are in seconds of any steady clock.
class FramePacer {
 public:
  static constexpr int kMaxFramesPerRender = 4;

  // The first call to FramesDue yields one frame, so the window shows a picture at once.
  explicit FramePacer(double start);

  int FramesDue(double now);
  // Call after presenting a picture.
  void Rendered(double now) { lastRender_ = now; }
  // How long to sleep before the next frame is due and the render cap allows
  // a picture; targetFrameRate <= 0 leaves rendering uncapped.
  double SecondsToWait(double now, int targetFrameRate) const;

 private:
  double last_;
  double lastRender_;
  double accumulator_;
};

}  // namespace engine
