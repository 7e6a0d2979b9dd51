#pragma once
#include <functional>
#include <vector>

#include "level_elements/platforms/WaypointTrack.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/render/LineRenderer.h"
#include "sound/SimpleAudio.h"

// A blade running back and forth along a polyline of waypoints, forever from
// level start. It stops with its rim, not its centre, at each waypoint. With
// fewer than two waypoints it stays where it is.
class MovingSaw final : public engine::Component {
  TR_COMPONENT(MovingSaw)

 public:
  engine::Ref<engine::Transform> saw;
  float sawRadius = 0.8f;
  engine::Ref<engine::Transform> pointParent;
  engine::Ref<engine::LineRenderer> lineRenderer;
  float speed = 0.0f;  // world units per second; a leg takes its full waypoint distance / speed
  std::vector<engine::Ref<engine::Transform>> points;
  engine::Ref<SimpleAudio> simpleAudio;
  engine::Ref<engine::AudioClip> moving;
  engine::Ref<engine::AudioClip> stop;
  int CurrentPoint = 0;  // the waypoint the current or last leg heads for

  // For the level editor: takes the waypoints from pointParent's children,
  // draws the track and puts the blade at the start.
  void Init();
  void PlaySoundMoving();
  void PlaySoundStop();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

  // Runs forward to the last waypoint, then hands over to the backward run.
  // onUpdate is given to this run's first leg only; onComplete runs when the
  // run reaches its end.
  void Move(bool ignoreTimeScale = false, RunDone onComplete = {},
            engine::TweenCallback onUpdate = {});
  // Runs back to the first waypoint, then hands over to the forward run.
  void ReserveMove(bool ignoreTimeScale = false, RunDone onComplete = {},
                   engine::TweenCallback onUpdate = {});

 private:
  bool CanRun() const;
  engine::Vec3 Point(int index) const;
  // The blade's stop for a leg from waypoint i to j: its rim touches p[j].
  engine::Vec3 RimStop(int from, int to) const;
  void Leg(int from, int to, bool ignoreTimeScale, engine::TweenCallback onUpdate, engine::TweenCallback next);
};
