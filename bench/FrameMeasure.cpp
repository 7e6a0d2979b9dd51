/*
 * Steps an engine while capturing its physics, then replays the captured steps in a bare world and
 * averages both times per step.
 */
#include "FrameMeasure.h"

#include <cstdlib>

#include "platform/app/Engine.h"
#include "platform/physics/BareWorld.h"
#include "platform/physics/PhysicsCapture.h"
#include "platform/physics/PhysicsWorld.h"

namespace bench {

int FrameIterations(int fallback) {
  // Unset, non-numeric, zero or negative text all lead to the fallback.
  const char* text = std::getenv("TWINROLL_BENCH_ITERATIONS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : fallback;
}

__attribute__((noinline)) void MeasuredFrame(engine::Engine& engine) { engine.Step(); }

BareStepFigures MeasureBareStep(engine::Engine& engine, int frames) {
  BareStepFigures out;
  // Room for more than one step a frame; whatever is left detaches with the capture.
  engine::PhysicsCapture capture(engine::Physics(engine), 4 * frames);
  for (int i = 0; i < frames; ++i) engine.Step();
  // With no recorded step the figures stay zero, which also keeps the divisions below from
  // dividing by zero.
  if (capture.recordedSteps() == 0 || frames <= 0) return out;
  engine::BareWorld bare(capture);
  double seconds = 0.0;
  for (int i = 0; i < bare.steps(); ++i) {
    // Prepared before the clock starts, so only the step itself is timed.
    bare.Prepare(i);
    const auto start = Clock::now();
    bare.Step();
    seconds += SecondsSince(start);
  }
  const double n = bare.steps();
  out.gameStepUs = capture.gameStepSeconds() / n * 1e6;
  out.bareStepUs = seconds / n * 1e6;
  // 30 steps recorded over 60 frames give 0.5.
  out.stepsPerFrame = n / frames;
  out.teleports = bare.teleports();
  out.bodies = bare.bodyCount();
  return out;
}

}  // namespace bench
