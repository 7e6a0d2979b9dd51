#pragma once
// What the frame benchmarks share: a frame measured under a name of its own,
// and the bare physics step of the same world.
#include <chrono>

namespace engine {
class Engine;
}

namespace bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// The iterations of a frame benchmark: TWINROLL_BENCH_ITERATIONS when set (a
// run under callgrind needs one), else `fallback`.
int FrameIterations(int fallback);

// One engine frame, out of line and never inlined so that callgrind can
// collect these frames alone (--toggle-collect='bench::MeasuredFrame*').
void MeasuredFrame(engine::Engine& engine);

struct BareStepFigures {
  double gameStepUs = 0;     // the game world's own b2World::Step, inside its frames
  double bareStepUs = 0;     // the same world rebuilt and stepped bare
  double stepsPerFrame = 0;  // below 1 where frames at time scale 0 step nothing
  int teleports = 0;         // bare bodies set back on the game's pose (drift over 1 mm)
  int bodies = 0;

  // A frame against the bare physics of the same frame.
  double FramePerBare(double frameUs) const {
    return bareStepUs * stepsPerFrame > 0.0 ? frameUs / (bareStepUs * stepsPerFrame) : 0.0;
  }
};

// Records the engine's world over its next `frames` frames (stepping them), then
// steps it bare. Callgrind sees the bare steps as engine::BareWorld::Step().
BareStepFigures MeasureBareStep(engine::Engine& engine, int frames);

}  // namespace bench
