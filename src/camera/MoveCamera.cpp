/*
 * Pans and zooms the rig's camera while the pointer is held. OnPointerDown sets the drag flag and
 * takes the rig out of its own updating, Update then moves the camera by the stored drag input,
 * and OnPointerUp starts the zoom and glide back. Panning and gliding both pass through
 * PlaceCamera, so the same limits apply to each.
 */
#include "camera/MoveCamera.h"

#include "camera/CameraPlacement.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"

void MoveCamera::Fields(engine::data::FieldVisitor& f) {
  f("zoomOnMove", zoomOnMove);
  f("cameraSpeed", cameraSpeed);
  f("boundaries", boundaries);
  f("canvas", canvas);
}

void MoveCamera::Start() {
  _camera2D = camera::FindRig(scene());
  // Taken before any zoom has run, because this is the size that release returns to.
  if (_camera2D) _baseCameraView = camera::OrthographicSize(*_camera2D);
  _canvasSize = camera::CanvasSize(canvas);
}

void MoveCamera::OnPointerDown() {
  if (onStartMove) onStartMove();
  _onDrag = true;
  ZoomTo(zoomOnMove);
  if (_camera2D) _camera2D->updateMode = engine::CameraUpdateMode::Manual;
}

void MoveCamera::OnPointerUp() {
  ZoomTo(_baseCameraView);
  GlideBack();
  _onDrag = false;
  if (_camera2D) _camera2D->updateMode = engine::CameraUpdateMode::PhysicsStep;
  if (onEndMove) onEndMove();
}

// Per frame, not per second: the pan speed is tuned in frames.
void MoveCamera::Update() {
  if (!_onDrag || !_camera2D) return;
  // With a speed of 10 and an input of (0.1, 0), the camera moves 1 unit in x each frame before
  // clamping.
  PlaceCamera(_camera2D->transform().position().xy() + cameraSpeed * _input);
}

void MoveCamera::ZoomTo(float size) {
  if (!_camera2D) return;
  auto* cam = _camera2D->GetComponent<engine::Camera>();
  if (!cam) return;
  engine::Ref<engine::Camera> ref(cam);
  engine()
      .tweens()
      .To<float>(
          *cam, [ref] { return ref ? ref->orthographicSize : 0.0f; },
          [ref](float v) {
            if (ref) ref->orthographicSize = v;
          },
          size, kZoomDuration)
      .SetEase(engine::Ease::Linear);
}

// Back to where the rig would put the camera, kept inside the limits on the way.
void MoveCamera::GlideBack() {
  if (!_camera2D) return;
  const engine::Vec2 end = _camera2D->CurrentTargetPosition() + _camera2D->offset();
  engine::Ref<MoveCamera> self(this);
  engine()
      .tweens()
      .Move(_camera2D->transform(), {end.x, end.y, camera::kCameraZ}, kReturnDuration)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([self] {
        if (self && self->_camera2D) self->PlaceCamera(self->_camera2D->transform().position().xy());
      });
}

// Dereferences the rig unchecked, so callers must test _camera2D first, as Update and the glide
// callback do.
void MoveCamera::PlaceCamera(engine::Vec2 position) { camera::Place(*_camera2D, boundaries, _canvasSize, position); }
