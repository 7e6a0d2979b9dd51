#pragma once
#include <functional>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/InlineFunction.h"

namespace engine {
class Engine;
}

// The track of an element that runs leg by leg along waypoints (the saw, the
// moving platforms): a view of the element's editor-filled waypoint list.
// What a run does at its end. It rides inside each leg's completion (with
// the mover's handle and the run's direction), so it gets less room than a
// tween callback.
using RunDone = engine::InlineFunction<void(), 24>;

class WaypointTrack {
 public:
  using Points = std::vector<engine::Ref<engine::Transform>>;

  explicit WaypointTrack(const Points& points) : points_(points) {}

  // The children of `parent`, in order; none without a parent.
  static Points Collect(const engine::Ref<engine::Transform>& parent);

  int count() const { return static_cast<int>(points_.size()); }
  // A waypoint's world position; the origin for one that is gone.
  engine::Vec3 Point(int index) const;
  // Draws the track through every waypoint.
  void Draw(engine::LineRenderer& line) const;
  // How long a leg between two waypoints takes at `speed` (world units per second).
  float LegSeconds(int from, int to, float speed) const;

  // Moves `mover` to `end` in `seconds` at an even pace, in game or unscaled
  // time; onUpdate every step, then `next`.
  static void RunLeg(engine::Engine& engine, engine::Transform& mover, engine::Vec3 end, float seconds,
                     bool ignoreTimeScale, engine::TweenCallback onUpdate, engine::TweenCallback next);

 private:
  const Points& points_;
};
