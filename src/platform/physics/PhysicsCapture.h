#pragma once
#include <memory>

namespace engine {

class PhysicsWorld;
namespace detail {
struct CapturedWorld;
}

// Records a running physics world for BareWorld: at the next step the whole
// Box2D world (bodies and fixtures), then before each of `steps` steps what
// the game did to it (every body's pose, velocities, pending force and flags,
// bodies made and destroyed). It also times the game's own Box2D steps, the
// recording itself left out. A measuring tool: it detaches after its last
// step and must not outlive the world while still recording.
class PhysicsCapture {
 public:
  PhysicsCapture(PhysicsWorld& world, int steps);
  ~PhysicsCapture();
  PhysicsCapture(const PhysicsCapture&) = delete;
  PhysicsCapture& operator=(const PhysicsCapture&) = delete;

  bool complete() const;
  int recordedSteps() const;
  // Seconds inside the game world's b2World::Step, summed over the recorded steps.
  double gameStepSeconds() const;
  const detail::CapturedWorld& captured() const;

 private:
  class Recorder;
  std::unique_ptr<Recorder> recorder_;
};

}  // namespace engine
