#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"

namespace engine {

class Engine;
class GameObject;

// The `--trace` report: after every frame one JSON line with the frame number,
// the active scene, the level state and, per named object, its world position,
// velocity and active flag; an object that is not found reads null.
//
//   {"frame":3,"scene":"Level1","objects":{"Red":{"x":1.5,"y":0,"vx":0,"vy":0,"active":true}}}
class FrameTrace {
 public:
  using VelocityProbe = std::function<Vec2(const GameObject&)>;
  using StateProbe = std::function<std::string()>;

  explicit FrameTrace(std::vector<std::string> names = {}) : names_(std::move(names)) {}

  bool enabled() const { return !names_.empty(); }
  const std::vector<std::string>& names() const { return names_; }

  // Set by the physics layer; velocities read 0 without one.
  void SetVelocityProbe(VelocityProbe probe) { velocity_ = std::move(probe); }
  // Set by a level; the "state" key is left out without one.
  void SetStateProbe(StateProbe probe) { state_ = std::move(probe); }

  // The line for the frame just finished, without a newline.
  std::string Line(Engine& engine) const;

 private:
  std::string ObjectEntry(const GameObject* go) const;

  std::vector<std::string> names_;
  VelocityProbe velocity_;
  StateProbe state_;
};

}  // namespace engine
