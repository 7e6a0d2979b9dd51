/*
 * Drives the rig's camera by tween for cut-scenes. Start looks up the rig and the canvas size
 * once; a glide is preceded by Manual mode, so that rig and tween do not both move the camera.
 * StartCinematic leaves it there, and MoveBack has to follow to restore PhysicsStep and unpause
 * the level, while ChangeTarget restores the mode through FollowNewTarget. Callbacks that need the
 * component hold a weak reference, because it may be gone before the tween ends.
 */
#include "camera/CinematicView.h"

#include <utility>

#include "camera/CameraPlacement.h"
#include "level/GamePlayController.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"

void CinematicView::Fields(engine::data::FieldVisitor& f) {
  f("boundaries", boundaries);
  f("canvas", canvas);
  f("moveTime", moveTime);
  f("waitTime", waitTime);
  f("moveBackTime", moveBackTime);
  f("changeTargetTime", changeTargetTime);
}

void CinematicView::Start() {
  _camera2D = camera::FindRig(scene());
  _canvasSize = camera::CanvasSize(canvas);
}

// A cut-scene always goes on to its end: with nothing to show or no camera
// to move, each step completes at once.
void CinematicView::StartCinematic(engine::Ref<engine::Transform> secondObj, std::function<void()> complete) {
  if (!secondObj || !_camera2D) {
    if (complete) complete();
    return;
  }
  SetRigMode(engine::CameraUpdateMode::Manual);
  // The position is read once, here, so an object that moves during the glide is not tracked.
  Glide(secondObj->position(), moveTime).OnComplete([complete = std::move(complete)] {
    if (complete) complete();
  });
}

void CinematicView::MoveBack(engine::Ref<engine::Transform> firstObj, std::function<void()> complete) {
  engine::Ref<CinematicView> self(this);
  // The order matters: the rig takes over first, `complete` runs before the pause is lifted, and
  // the level is released last.
  auto back = [self, complete = std::move(complete)] {
    if (self) self->SetRigMode(engine::CameraUpdateMode::PhysicsStep);
    if (complete) complete();
    // The level is released even when the caller's own callback did nothing.
    if (auto* level = GamePlayController::Instance()) level->PauseForCinematic(false);
  };
  if (!firstObj || !_camera2D) return back();
  SetRigMode(engine::CameraUpdateMode::Manual);
  Glide(firstObj->position(), moveBackTime).SetDelay(waitTime).OnComplete(std::move(back));
}

void CinematicView::UpdateCameraPosition(engine::Vec3 transformPosition) {
  if (_camera2D) camera::Place(*_camera2D, boundaries, _canvasSize, transformPosition.xy());
}

void CinematicView::ChangeTarget(engine::Ref<engine::Transform> newTarget) {
  if (!newTarget) return;
  SetRigMode(engine::CameraUpdateMode::Manual);
  engine::Ref<CinematicView> self(this);
  Glide(newTarget->position(), changeTargetTime).OnComplete([self, newTarget] {
    if (self) self->FollowNewTarget(newTarget);
  });
}

// An unknown name leaves the camera and its target as they are.
void CinematicView::ChangeTargetByName(std::string objectName) {
  if (auto* target = scene().Find(objectName)) ChangeTarget(target->transform());
}

engine::Tween CinematicView::Glide(engine::Vec3 to, float duration) {
  if (!_camera2D) return {};
  engine::Ref<CinematicView> self(this);
  return engine()
      .tweens()
      .Move(_camera2D->transform(), {to.x, to.y, camera::kCameraZ}, duration)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(true)
      .OnUpdate([self] {
        // The tween writes an unclamped position, so each step is pulled back inside the
        // boundaries. For a target beyond them the camera waits at the edge until the duration is
        // over.
        if (self && self->_camera2D) self->UpdateCameraPosition(self->_camera2D->transform().position());
      });
}

void CinematicView::SetRigMode(engine::CameraUpdateMode mode) {
  if (_camera2D) _camera2D->updateMode = mode;
}

void CinematicView::FollowNewTarget(engine::Ref<engine::Transform> newTarget) {
  if (!_camera2D || !newTarget) return;
  if (!_camera2D->SetTargetTransform(0, newTarget)) _camera2D->AddTarget(newTarget);
  _camera2D->CenterOnTargets();
  SetRigMode(engine::CameraUpdateMode::PhysicsStep);
}
