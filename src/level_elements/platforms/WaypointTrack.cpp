/*
 * Turns a list of waypoints into a drawn line, leg times and tweens. The track keeps a reference
 * to the caller's list, so that list must outlive it.
 */
#include "level_elements/platforms/WaypointTrack.h"

#include "platform/app/Engine.h"
#include "platform/math/Vec2.h"

WaypointTrack::Points WaypointTrack::Collect(const engine::Ref<engine::Transform>& parent) {
  Points points;
  if (parent)
    for (int i = 0; i < parent->childCount(); ++i) points.emplace_back(parent->GetChild(i));
  return points;
}

engine::Vec3 WaypointTrack::Point(int index) const {
  // The index is not checked: callers keep it from 0 to count() - 1.
  const auto& point = points_[static_cast<size_t>(index)];
  return point ? point->position() : engine::Vec3{};
}

void WaypointTrack::Draw(engine::LineRenderer& line) const {
  line.SetPositionCount(count());
  for (int i = 0; i < count(); ++i) line.SetPosition(i, Point(i));
}

float WaypointTrack::LegSeconds(int from, int to, float speed) const {
  // Depth is left out: from (0, 0, 0) to (3, 4, 9) at speed 2.5 takes 2 seconds. The speed must be
  // above zero.
  return engine::Vec2::Distance(Point(from).xy(), Point(to).xy()) / speed;
}

void WaypointTrack::RunLeg(engine::Engine& engine, engine::Transform& mover, engine::Vec3 end, float seconds,
                           bool ignoreTimeScale, engine::TweenCallback onUpdate, engine::TweenCallback next) {
  engine.tweens()
      .Move(mover, end, seconds)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(ignoreTimeScale)
      .OnUpdate(std::move(onUpdate))
      .OnComplete(std::move(next));
}
