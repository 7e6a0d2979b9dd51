/*
 * Turns a wanted view position into a camera position inside the level limits. Place calls Clamp,
 * which combines the rig camera's orthographic size with the canvas aspect, and writes the result
 * to the rig's own transform.
 */
#include "camera/CameraPlacement.h"

#include "platform/object/Transform.h"
#include "platform/render/Camera.h"

namespace camera {

engine::Ref<engine::CameraFollow> FindRig(engine::Scene& scene) {
  return engine::Ref<engine::CameraFollow>(scene.FindObjectOfType<engine::CameraFollow>());
}

engine::Vec2 CanvasSize(const engine::Ref<engine::ui::Canvas>& canvas) {
  return canvas ? canvas->renderingDisplaySize() : engine::Vec2{};
}

float OrthographicSize(const engine::CameraFollow& rig) {
  const auto* cam = rig.GetComponent<engine::Camera>();
  return cam ? cam->orthographicSize : 0.0f;
}

engine::Vec2 Clamp(const engine::CameraFollow& rig, const engine::NumericBoundaries& boundaries,
                   engine::Vec2 canvasSize, engine::Vec2 position) {
  const float s = OrthographicSize(rig);
  // A canvas with no height has no aspect; treat the view as a vertical line.
  const float aspect = canvasSize.y != 0.0f ? canvasSize.x / canvasSize.y : 0.0f;
  // With size 5 and a 1920 by 1080 canvas the extents passed are about 8.89 and 5; when the rig
  // has no Camera both are 0.
  return boundaries.Clamp(position, s * aspect, s);
}

void Place(engine::CameraFollow& rig, const engine::NumericBoundaries& boundaries, engine::Vec2 canvasSize,
           engine::Vec2 position) {
  const engine::Vec2 c = Clamp(rig, boundaries, canvasSize, position);
  rig.transform().SetPosition({c.x, c.y, kCameraZ});
}

}  // namespace camera
