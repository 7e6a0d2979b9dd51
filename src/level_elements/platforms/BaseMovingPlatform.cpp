/*
 * Moves a platform along a track of waypoints, one tween per leg. SetUpTrack collects the children
 * of pointParent as the track. Move and ReserveMove share Run, which steps CurrentPoint, lets Leg
 * tween there and is called again when the leg completes, until the track ends. CurrentPoint
 * carries over between runs, so ReserveMove sets off from where Move stopped.
 */
#include "level_elements/platforms/BaseMovingPlatform.h"

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec2.h"

void BaseMovingPlatform::Awake() { SetUpTrack(); }

void BaseMovingPlatform::SetUpTrack() {
  CurrentPoint = 0;
  // Points loaded through Fields are replaced by the children of pointParent, and without a parent
  // the track ends up empty.
  points.clear();
  if (pointParent)
    for (int i = 0; i < pointParent->childCount(); ++i) points.emplace_back(pointParent->GetChild(i));
  // A track this short leaves the platform and the line as they were placed.
  if (points.size() < 2) return;
  if (platform) platform->transform().SetPosition(Point(0));
  if (!lineRenderer) return;
  lineRenderer->SetPositionCount(static_cast<int>(points.size()));
  for (int i = 0; i < static_cast<int>(points.size()); ++i) lineRenderer->SetPosition(i, Point(i));
}

engine::Vec3 BaseMovingPlatform::Point(int index) const {
  const auto& point = points[static_cast<size_t>(index)];
  return point ? point->position() : engine::Vec3{};
}

void BaseMovingPlatform::Move(bool ignoreTimeScale, std::function<void()> onComplete,
                              std::function<void()> onUpdate) {
  Run(kForward, ignoreTimeScale, std::move(onComplete), std::move(onUpdate));
}

void BaseMovingPlatform::ReserveMove(bool ignoreTimeScale, std::function<void()> onComplete,
                                     std::function<void()> onUpdate) {
  Run(kBackward, ignoreTimeScale, std::move(onComplete), std::move(onUpdate));
}

void BaseMovingPlatform::Run(int direction, bool ignoreTimeScale, std::function<void()> onComplete,
                             std::function<void()> onUpdate) {
  // With three points a forward run from 0 makes two legs and stops at index 2. An empty track is
  // at its end both ways, since 0 >= -1 and 0 <= 0, so Point is not reached with a bad index.
  const bool atEnd =
      direction == kForward ? CurrentPoint >= static_cast<int>(points.size()) - 1 : CurrentPoint <= 0;
  if (atEnd) {
    // Called before Run returns when there is nothing left to travel, so a caller must be ready
    // for its callback to fire at once.
    if (onComplete) onComplete();
    return;
  }
  // Counted as the leg starts, so a cut-short leg is gone over again on the way back.
  const int from = CurrentPoint;
  // Cut short between points 1 and 2 on the way forward, CurrentPoint is already 2, so a backward
  // run heads for 1.
  CurrentPoint += direction;
  Leg(from, ignoreTimeScale, std::move(onUpdate),
      [self = engine::Ref<BaseMovingPlatform>(this), direction, ignoreTimeScale, onComplete] {
        if (self) self->Run(direction, ignoreTimeScale, onComplete, {});
      });
}

void BaseMovingPlatform::Leg(int from, bool ignoreTimeScale, std::function<void()> onUpdate,
                             std::function<void()> next) {
  // Without a surface, or at no speed, a leg cannot run: the run goes on at
  // once, so a cut-scene waiting for its end still ends.
  if (!platform || speed <= 0.0f) {
    next();
    return;
  }
  // A leg of 6 units at speed 3 takes 2 seconds. The length is measured between the waypoints in x
  // and y, not from where the platform stands.
  const float seconds = engine::Vec2::Distance(Point(from).xy(), Point(CurrentPoint).xy()) / speed;
  engine()
      .tweens()
      .Move(platform->transform(), Point(CurrentPoint), seconds)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(ignoreTimeScale)
      .OnUpdate(std::move(onUpdate))
      .OnComplete(std::move(next));
}

// False in the cases where Leg or Run would finish without moving, so code that chains runs
// endlessly can test it first.
bool BaseMovingPlatform::CanRun() const { return platform && speed > 0.0f && points.size() >= 2; }

void BaseMovingPlatform::KillTweens() {
  // The legs are tweens on the platform's transform, not on this component's own, so that is the
  // target to kill.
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
