#pragma once
#include <memory>

namespace engine {

class PhysicsCapture;

// A plain Box2D world rebuilt from a PhysicsCapture, with no game around it:
// what the physics step alone costs for the same world doing the same things.
// Prepare(i) replays what the game did before recorded step i (velocities,
// forces, flags, bodies made or destroyed, and a teleport where the bare pose
// drifted more than a millimetre from the game's); Step() is Box2D's step and
// nothing else, the part to measure. No contact listener.
class BareWorld {
 public:
  explicit BareWorld(const PhysicsCapture& capture);  // the capture outlives it
  ~BareWorld();
  BareWorld(const BareWorld&) = delete;
  BareWorld& operator=(const BareWorld&) = delete;

  int steps() const;
  void Prepare(int step);
  void Step();

  int bodyCount() const;
  int contactCount() const;
  // Bodies set back on the game's pose so far, and the largest drift of a moving one (units).
  int teleports() const { return teleports_; }
  float maxDrift() const { return maxDrift_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  int teleports_ = 0;
  float maxDrift_ = 0.0f;
};

}  // namespace engine
