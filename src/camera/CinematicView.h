#pragma once
#include <functional>
#include <string>

#include "core/SceneSingleton.h"
#include "platform/camera_rig/CameraFollow.h"
#include "platform/camera_rig/NumericBoundaries.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

// Scripted camera glides of switch cut-scenes. They run in unscaled time, so
// they play while the level is frozen; MoveBack ends the freeze.
class CinematicView final : public SceneSingleton<CinematicView> {
  TR_COMPONENT(CinematicView)

 public:
  engine::NumericBoundaries boundaries;
  engine::Ref<engine::ui::Canvas> canvas;
  float moveTime = 0.0f;      // glide to the shown object
  float waitTime = 0.0f;      // stay before gliding back
  float moveBackTime = 0.0f;  // glide back
  float changeTargetTime = 0.5f;

  void Fields(engine::data::FieldVisitor& f) override;

  // Glides to secondObj; `complete` on arrival. The rig stays in manual mode.
  void StartCinematic(engine::Ref<engine::Transform> secondObj, std::function<void()> complete);
  // Waits, glides to firstObj, hands the camera back to the rig, calls
  // `complete`, then releases the frozen level.
  void MoveBack(engine::Ref<engine::Transform> firstObj, std::function<void()> complete);
  // Puts the camera at the position, clamped to the limits, at z = -10.
  void UpdateCameraPosition(engine::Vec3 transformPosition);
  // Glides to newTarget and makes it the rig's first target.
  void ChangeTarget(engine::Ref<engine::Transform> newTarget);
  // For editor-wired events, which cannot pass a transform: the scene object of that name.
  void ChangeTargetByName(std::string objectName);

 protected:
  void Start() override;

 private:
  // An unscaled linear glide of the camera that re-clamps at every step.
  engine::Tween Glide(engine::Vec3 to, float duration);
  void SetRigMode(engine::CameraUpdateMode mode);
  void FollowNewTarget(engine::Ref<engine::Transform> newTarget);

  engine::Ref<engine::CameraFollow> _camera2D;
  engine::Vec2 _canvasSize;
};
