/*
 * Carries a surface along its waypoints. Move and ReserveMove both enter Run, which steps
 * CurrentPoint and starts a Leg whose completion calls Run again until the end of the track is
 * reached. CurrentPoint already names the waypoint being headed for while a leg is under way, so a
 * run started after KillTweens counts on from there. Awake must have collected the points before a
 * run can go anywhere.
 */
#include "level_elements/platforms/BaseMovingPlatform.h"

#include "level_elements/platforms/WaypointTrack.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"

void BaseMovingPlatform::Awake() { SetUpTrack(); }

void BaseMovingPlatform::SetUpTrack() {
  CurrentPoint = 0;
  points = WaypointTrack::Collect(pointParent);
  if (points.size() < 2) return;
  // Puts the surface where CurrentPoint says it is, so the first leg starts from waypoint 0.
  if (platform) platform->transform().SetPosition(Point(0));
  if (lineRenderer) WaypointTrack(points).Draw(*lineRenderer);
}

engine::Vec3 BaseMovingPlatform::Point(int index) const { return WaypointTrack(points).Point(index); }

void BaseMovingPlatform::Move(bool ignoreTimeScale, RunDone onComplete,
                              engine::TweenCallback onUpdate) {
  Run(kForward, ignoreTimeScale, std::move(onComplete), std::move(onUpdate));
}

void BaseMovingPlatform::ReserveMove(bool ignoreTimeScale, RunDone onComplete,
                                     engine::TweenCallback onUpdate) {
  Run(kBackward, ignoreTimeScale, std::move(onComplete), std::move(onUpdate));
}

void BaseMovingPlatform::Run(int direction, bool ignoreTimeScale, RunDone onComplete,
                             engine::TweenCallback onUpdate) {
  // With three waypoints a forward run ends at CurrentPoint 2. The cast keeps the subtraction
  // signed: an empty list gives 0 >= -1, so the run completes at once and no waypoint is read.
  const bool atEnd =
      direction == kForward ? CurrentPoint >= static_cast<int>(points.size()) - 1 : CurrentPoint <= 0;
  if (atEnd) {
    if (onComplete) onComplete();
    return;
  }
  // Counted as the leg starts, so a cut-short leg is gone over again on the way back.
  const int from = CurrentPoint;
  CurrentPoint += direction;
  Leg(from, ignoreTimeScale, std::move(onUpdate),
      [self = engine::Ref<BaseMovingPlatform>(this), direction, ignoreTimeScale,
       onComplete = std::move(onComplete)]() mutable {
        // If the component is gone by now, the chain stops here and onComplete is not called.
        if (self) self->Run(direction, ignoreTimeScale, std::move(onComplete), {});
      });
}

void BaseMovingPlatform::Leg(int from, bool ignoreTimeScale, engine::TweenCallback onUpdate,
                             engine::TweenCallback next) {
  // Without a surface, or at no speed, a leg cannot run: the run goes on at
  // once, so a cut-scene waiting for its end still ends.
  if (!platform || speed <= 0.0f) {
    next();
    return;
  }
  // The time comes from the distance between the two waypoints, not from where the surface stands,
  // so a leg turned back halfway still takes the full leg's time.
  WaypointTrack::RunLeg(engine(), platform->transform(), Point(CurrentPoint),
                        WaypointTrack(points).LegSeconds(from, CurrentPoint, speed), ignoreTimeScale,
                        std::move(onUpdate), std::move(next));
}

bool BaseMovingPlatform::CanRun() const { return platform && speed > 0.0f && points.size() >= 2; }

void BaseMovingPlatform::KillTweens() {
  if (platform) engine().tweens().Kill(platform->transform());
}

void BaseMovingPlatform::PlaySoundMoving() {
  if (simpleAudio) simpleAudio->Play(moving, true, 0.0f);
}

void BaseMovingPlatform::PlaySoundStop() {
  if (simpleAudio) simpleAudio->Play(stop, false, 0.0f);
}

void BaseMovingPlatform::Fields(engine::data::FieldVisitor& f) {
  f("platform", platform);
  f("pointParent", pointParent);
  f("lineRenderer", lineRenderer);
  f("speed", speed);
  f("points", points);
  f("simpleAudio", simpleAudio);
  f("moving", moving);
  f("stop", stop);
  f("CurrentPoint", CurrentPoint);
}
