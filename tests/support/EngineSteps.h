#pragma once
// Frame stepping for every test fixture that runs a headless engine.
#include <functional>

#include "platform/app/Engine.h"

namespace testsupport {

// Steps `engine` until done() holds after a frame; the frames stepped, or -1
// if it did not hold within `limit` frames.
inline int StepUntil(engine::Engine& engine, const std::function<bool()>& done, int limit) {
  for (int frame = 1; frame <= limit; ++frame) {
    engine.Step();
    if (done()) return frame;
  }
  return -1;
}

// Mixed into a fixture that has a member `engine`:
//   struct LevelFixture : ::testing::Test, testsupport::EngineSteps<LevelFixture> { engine::Engine engine; };
// kLimit is StepUntil's default number of frames.
template <class Fixture, int kLimit = 600>
struct EngineSteps {
  void Frames(int n) { self().engine.StepFrames(n); }
  int StepUntil(const std::function<bool()>& done, int limit = kLimit) {
    return testsupport::StepUntil(self().engine, done, limit);
  }
  int frame() { return static_cast<int>(self().engine.time().frameCount()); }

 private:
  Fixture& self() { return static_cast<Fixture&>(*this); }
};

}  // namespace testsupport
