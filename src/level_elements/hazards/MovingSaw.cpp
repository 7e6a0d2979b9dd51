/*
 * Drives a saw back and forth along its waypoints, one tween per leg. Move counts CurrentPoint up
 * and ReserveMove counts it down; each leg's end callback calls the same method again, and at an
 * end of the track one hands over to the other. CurrentPoint is changed before the leg starts, so
 * it names the waypoint being approached.
 */
#include "level_elements/hazards/MovingSaw.h"

#include "level_elements/platforms/WaypointTrack.h"
#include "platform/data/FieldVisitor.h"

namespace {

engine::Vec3 Unit(engine::Vec3 v) {
  const float length = v.Length();
  // Two waypoints on the same spot give a zero vector instead of a division by zero.
  return length > 1e-9f ? v / length : engine::Vec3{};
}

}  // namespace

void MovingSaw::Init() {
  points = WaypointTrack::Collect(pointParent);
  CurrentPoint = 0;
  if (lineRenderer) WaypointTrack(points).Draw(*lineRenderer);
  if (saw && points.size() >= 2) saw->SetPosition(Point(0) + sawRadius * Unit(Point(1) - Point(0)));
}

void MovingSaw::Start() {
  // A placed saw's waypoints may have been moved by the level: read them and redraw the track.
  if (pointParent) Init();
  // Also needed when Init was skipped, as CurrentPoint is a visited field and may hold another
  // value.
  CurrentPoint = 0;
  PlaySoundMoving();
  Move(false, {}, {});
}

void MovingSaw::PlaySoundMoving() {
  if (simpleAudio) simpleAudio->Play(moving, true, 0.0f);
}

void MovingSaw::PlaySoundStop() {
  if (simpleAudio) simpleAudio->Play(stop, false, 0.0f);
}

bool MovingSaw::CanRun() const {
  // Two points are the minimum: with one, Move and ReserveMove would each see their end reached
  // and call each other without stopping.
  if (!saw || speed <= 0.0f || points.size() < 2) return false;
  if (CurrentPoint < 0 || CurrentPoint >= static_cast<int>(points.size())) return false;
  for (const auto& point : points)
    if (!point) return false;
  return true;
}

engine::Vec3 MovingSaw::Point(int index) const { return WaypointTrack(points).Point(index); }

// Stops the centre one radius short, so the rim meets the waypoint. From x = 0 to x = 10 with
// radius 1 it stops at 9, and on the way back at 1.
engine::Vec3 MovingSaw::RimStop(int from, int to) const {
  return Point(to) - sawRadius * Unit(Point(to) - Point(from));
}

void MovingSaw::Move(bool ignoreTimeScale, RunDone onComplete, engine::TweenCallback onUpdate) {
  if (!CanRun()) return;
  const int last = static_cast<int>(points.size()) - 1;
  if (CurrentPoint >= last) {
    // onComplete runs once, on reaching the last point; the way back starts without it.
    if (onComplete) onComplete();
    ReserveMove(ignoreTimeScale);
    return;
  }
  const int from = CurrentPoint;
  ++CurrentPoint;
  // onUpdate goes to this first leg only, as the callback continues with an empty one.
  Leg(from, CurrentPoint, ignoreTimeScale, std::move(onUpdate),
      [self = engine::Ref<MovingSaw>(this), ignoreTimeScale, onComplete = std::move(onComplete)]() mutable {
        if (self) self->Move(ignoreTimeScale, std::move(onComplete), {});
      });
}

void MovingSaw::ReserveMove(bool ignoreTimeScale, RunDone onComplete, engine::TweenCallback onUpdate) {
  if (!CanRun()) return;
  if (CurrentPoint <= 0) {
    if (onComplete) onComplete();
    Move(ignoreTimeScale);
    return;
  }
  const int from = CurrentPoint;
  --CurrentPoint;
  Leg(from, CurrentPoint, ignoreTimeScale, std::move(onUpdate),
      [self = engine::Ref<MovingSaw>(this), ignoreTimeScale, onComplete = std::move(onComplete)]() mutable {
        if (self) self->ReserveMove(ignoreTimeScale, std::move(onComplete), {});
      });
}

void MovingSaw::Leg(int from, int to, bool ignoreTimeScale, engine::TweenCallback onUpdate,
                    engine::TweenCallback next) {
  WaypointTrack::RunLeg(engine(), *saw, RimStop(from, to), WaypointTrack(points).LegSeconds(from, to, speed),
                        ignoreTimeScale, std::move(onUpdate), std::move(next));
}

void MovingSaw::Fields(engine::data::FieldVisitor& f) {
  f("saw", saw);
  f("sawRadius", sawRadius);
  f("pointParent", pointParent);
  f("lineRenderer", lineRenderer);
  f("speed", speed);
  f("points", points);
  f("simpleAudio", simpleAudio);
  f("moving", moving);
  f("stop", stop);
  f("CurrentPoint", CurrentPoint);
}
