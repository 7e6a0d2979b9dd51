/*
 * Chooses the camera to render with and turns its settings into a viewport for a given target
 * size. Within a scene, the order of FindObjectsOfType decides which enabled camera wins.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"

namespace engine {
namespace {

Camera* FirstEnabled(const Scene& scene) {
  for (Camera* camera : scene.FindObjectsOfType<Camera>())
    if (camera->enabled()) return camera;
  return nullptr;
}

}  // namespace

void Camera::Fields(data::FieldVisitor& f) {
  f("orthographicSize", orthographicSize);
  f("backgroundColor", backgroundColor);
}

Viewport Camera::ViewportFor(int width, int height) const {
  // A zero or negative size would flip or collapse the picture.
  constexpr float kMinSize = 1e-3f;
  // Width and height are raised to 1, so a 0 by 0 target still has an aspect ratio.
  return {transform().position().xy(), std::max(orthographicSize, kMinSize), std::max(width, 1), std::max(height, 1)};
}

Camera* Camera::Main(Engine& engine) {
  if (Camera* camera = FirstEnabled(engine.scenes().activeScene())) return camera;
  return FirstEnabled(engine.scenes().persistentScene());
}

}  // namespace engine
