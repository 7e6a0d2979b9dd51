#pragma once
#include <functional>
#include <vector>

#include "level_elements/platforms/WaypointTrack.h"
#include "level_elements/surfaces/Platform.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/render/LineRenderer.h"
#include "sound/SimpleAudio.h"

// A surface carried along a track of waypoints, leg by leg. The kinds derived
// from it decide when it runs forward to the last waypoint and back to the first.
class BaseMovingPlatform : public engine::Component {
  TR_COMPONENT(BaseMovingPlatform)

 public:
  engine::Ref<Platform> platform;              // the surface that moves
  engine::Ref<engine::Transform> pointParent;  // its children, in order, are the waypoints
  engine::Ref<engine::LineRenderer> lineRenderer;
  float speed = 0.0f;                                  // world units per second along a leg
  std::vector<engine::Ref<engine::Transform>> points;  // taken from pointParent when created
  engine::Ref<SimpleAudio> simpleAudio;
  engine::Ref<engine::AudioClip> moving;  // looped while running
  engine::Ref<engine::AudioClip> stop;    // once when a run ends
  int CurrentPoint = 0;                   // the waypoint the current or last leg heads for

  // Forward to the last waypoint; onComplete there (at once if already there).
  // onUpdate is given to the first leg only.
  void Move(bool ignoreTimeScale, RunDone onComplete = {}, engine::TweenCallback onUpdate = {});
  // The same, back to waypoint 0.
  void ReserveMove(bool ignoreTimeScale, RunDone onComplete = {},
                   engine::TweenCallback onUpdate = {});
  void PlaySoundMoving();
  void PlaySoundStop();
  // A surface, a speed and at least two waypoints: legs take time.
  bool CanRun() const;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  static constexpr int kForward = 1;
  static constexpr int kBackward = -1;

  void Awake() override;
  // Leg by leg toward the last waypoint (kForward) or the first (kBackward).
  void Run(int direction, bool ignoreTimeScale, RunDone onComplete, engine::TweenCallback onUpdate);

  // Stops the surface where it stands; a cut-short leg keeps CurrentPoint moved.
  void KillTweens();

 private:
  void SetUpTrack();
  engine::Vec3 Point(int index) const;
  // One leg from waypoint `from` to CurrentPoint in distance / speed, then `next`.
  void Leg(int from, bool ignoreTimeScale, engine::TweenCallback onUpdate, engine::TweenCallback next);
};
