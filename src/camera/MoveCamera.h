#pragma once
#include <functional>

#include "core/SceneSingleton.h"
#include "platform/camera_rig/CameraFollow.h"
#include "platform/camera_rig/NumericBoundaries.h"
#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"
#include "platform/ui/Canvas.h"

// Drag-to-look: while the look control is held the view zooms out and pans
// with the drag, inside the level's limits; on release it zooms back and
// glides to where the rig would be, and the rig follows again.
class MoveCamera final : public SceneSingleton<MoveCamera> {
  TR_COMPONENT(MoveCamera)

 public:
  float zoomOnMove = 12.0f;   // orthographic size while looking around
  float cameraSpeed = 10.0f;  // world units per frame per unit of drag input
  engine::NumericBoundaries boundaries;
  engine::Ref<engine::ui::Canvas> canvas;

  std::function<void()> onStartMove;
  std::function<void()> onEndMove;

  void Fields(engine::data::FieldVisitor& f) override;

  void OnPointerDown();
  void OnDrag(engine::Vec2 value) { _input = value; }
  void OnPointerUp();

  bool isDragging() const { return _onDrag; }
  float baseCameraView() const { return _baseCameraView; }

 protected:
  void Start() override;
  void Update() override;

 private:
  static constexpr float kZoomDuration = 0.5f;
  static constexpr float kReturnDuration = 0.75f;

  void ZoomTo(float size);
  void GlideBack();
  void PlaceCamera(engine::Vec2 position);

  engine::Ref<engine::CameraFollow> _camera2D;
  float _baseCameraView = 0.0f;
  engine::Vec2 _canvasSize;
  engine::Vec2 _input;
  bool _onDrag = false;
};
