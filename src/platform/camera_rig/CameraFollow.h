#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/camera_rig/CameraFraming.h"
#include "platform/camera_rig/CameraTarget.h"
#include "platform/camera_rig/ClosingFraction.h"
#include "platform/camera_rig/NumericBoundaries.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"

namespace engine {

class Camera;

enum class CameraUpdateMode : int32_t {
  Manual = 0,       // moves only when told (Step, CenterOnTargets)
  LateUpdate = 1,   // once a frame, after everything else moved, in scaled time
  PhysicsStep = 2,  // once a physics step, in step with the bodies it follows
};

// The follow rig of a 2D camera: sits on the camera's object and moves its
// transform toward the influence-weighted position of its targets plus the
// rig's offset, smoothed per axis, keeping the view's edges inside the
// boundaries. The view is the Camera's orthographic size high and `aspect`
// times that wide (0: the screen's aspect). z is left as it is.
//
// Smoothness is a time constant in seconds: each step closes the fraction
// 1 - e^(-dt / smoothness) of the gap, so the camera eases in and never
// overshoots, whatever the step; 0 follows exactly.
//
// In physics-step mode the rig moves in FixedUpdate, so it sees the bodies
// where the previous step left them. Neither automatic mode moves while the
// time scale is 0 (no physics steps, no scaled time).
//
// With framing enabled the rig frames its first live target as a side view
// needs (see CameraFraming): a ground line and a vertical window, a
// look-ahead, a lead below a fall, and the target kept inside the view.
// bottomCover is the part of the view's height, from its bottom edge, that
// on-screen controls hide: the target is kept above it, and the bottom
// boundary limits the visible part above it rather than the view's edge, so
// the level's floor stays clear of the controls.
class CameraFollow final : public Component {
  TR_COMPONENT(CameraFollow)

 public:
  std::vector<CameraTarget> targets;
  CameraUpdateMode updateMode = CameraUpdateMode::PhysicsStep;
  float horizontalSmoothness = 0.15f;
  float verticalSmoothness = 0.15f;
  float horizontalOffset = 0.0f;
  float verticalOffset = 0.0f;
  NumericBoundaries boundaries;
  float aspect = 0.0f;
  bool centerOnStart = false;
  CameraFraming framing;
  float bottomCover = 0.0f;  // 0..1 of the view's height

  void Fields(data::FieldVisitor& f) override;

  void AddTarget(Ref<Transform> target, float horizontalInfluence = 1.0f, float verticalInfluence = 1.0f,
                 Vec2 offset = {});
  // Removes the first entry that follows `target`; false when none does.
  bool RemoveTarget(const Transform& target);
  void ClearTargets() { targets.clear(); }
  // Points the entry at another transform, keeping its influence and offset.
  // False when there is no such entry.
  bool SetTargetTransform(size_t index, Ref<Transform> target);

  // The influence-weighted position of the live targets (their offsets
  // included, the rig's not). An axis that no live target weighs keeps the
  // camera's own coordinate.
  Vec2 CurrentTargetPosition() const;
  Vec2 offset() const { return {horizontalOffset, verticalOffset}; }
  // Where the rig takes the camera: the target position plus the offset, kept
  // inside the boundaries.
  Vec2 Destination() const;

  // Jumps to the destination at once.
  void CenterOnTargets();
  // One smoothing step of dt seconds, whatever the update mode.
  void Step(float dt);

  // The camera centre moved so that the view stays inside the boundaries
  // (the bottom one measured at the top of the covered band).
  Vec2 ClampToBoundaries(Vec2 center) const;
  // The camera centre moved so that the framed target stays in the visible
  // part of the view; unchanged without framing or a live target.
  Vec2 KeepTargetInView(Vec2 center) const;
  const CameraFramingState& framingState() const { return framingState_; }
  float viewAspect() const;
  float viewHalfHeight() const;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  // What a step reads of the world (the view's size, the camera's and the
  // framed target's positions), read once for all of the step's stages.
  struct Sight {
    Vec3 own;
    float halfHeight = 0.0f;
    float halfWidth = 0.0f;
    float covered = 0.0f;  // the height the bottomCover hides
    const Transform* framed = nullptr;
    Vec2 framedAt;
  };
  Sight Look() const;
  Vec2 TargetPositionFrom(Vec2 own) const;
  Vec2 DestinationIn(const Sight& sight) const;
  Vec2 ClampIn(const Sight& sight, Vec2 center) const;
  Vec2 KeepInView(const Sight& sight, Vec2 center) const;
  void MoveTo(const Sight& sight, Vec2 center);
  const Transform* FramedTarget() const;
  // Feeds the framing the target's new position after dt seconds.
  void ObserveTarget(const Sight& sight, float dt);
  // The Camera on this object (GetComponent<Camera>), kept while it lives.
  const Camera* ViewCamera() const;

  CameraFramingState framingState_;
  ClosingFraction horizontalClosing_;
  ClosingFraction verticalClosing_;
  Ref<const Transform> framed_;
  mutable Ref<const Camera> camera_;
};

}  // namespace engine

template <>
struct engine::data::EnumNames<engine::CameraUpdateMode> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
