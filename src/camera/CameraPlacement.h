#pragma once
// How the drag-to-look and cinematic cameras place the game camera themselves,
// with the same limits the rig would apply.
#include "platform/camera_rig/CameraFollow.h"
#include "platform/camera_rig/NumericBoundaries.h"
#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"
#include "platform/ui/Canvas.h"

namespace camera {

// Cameras sit in front of the level at this z.
inline constexpr float kCameraZ = -10.0f;

// The scene's camera rig, or null when the scene has none.
engine::Ref<engine::CameraFollow> FindRig(engine::Scene& scene);
// The canvas's rendering display size; (0, 0) without a canvas.
engine::Vec2 CanvasSize(const engine::Ref<engine::ui::Canvas>& canvas);

// The rig camera's orthographic size; 0 when the rig has no Camera.
float OrthographicSize(const engine::CameraFollow& rig);

// `position` kept inside the limits for a view as high as the camera's
// orthographic size and as wide as the canvas's aspect makes it.
engine::Vec2 Clamp(const engine::CameraFollow& rig, const engine::NumericBoundaries& boundaries,
                   engine::Vec2 canvasSize, engine::Vec2 position);
// Clamps and moves the rig's camera there, at z = kCameraZ.
void Place(engine::CameraFollow& rig, const engine::NumericBoundaries& boundaries, engine::Vec2 canvasSize,
           engine::Vec2 position);

}  // namespace camera
