/*
 * Decides which camera renders and what it sees. Constructing, enabling or disabling a camera
 * bumps one counter shared by all engines. Main answers from the engine's cache while that counter
 * and the active scene are unchanged and the cached camera still qualifies; otherwise it searches
 * the scenes and refills the cache.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <atomic>

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"

namespace engine {
namespace {

// Every event that may change any engine's main camera.
std::atomic<uint64_t> gCameraChanges{0};

// Relaxed order is enough: the count is only compared for equality and publishes no other data.
void CameraChanged() { gCameraChanges.fetch_add(1, std::memory_order_relaxed); }

// What FirstEnabled would still pick it for.
bool StillEligible(const Camera& camera) {
  const GameObject& go = camera.gameObject();
  return camera.enabled() && !camera.IsDestroying() && go.activeInHierarchy() && !go.IsDestroying();
}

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
  return {transform().position().xy(), std::max(orthographicSize, kMinSize), std::max(width, 1), std::max(height, 1)};
}

Camera::Camera() { CameraChanged(); }

void Camera::OnEnable() { CameraChanged(); }
void Camera::OnDisable() { CameraChanged(); }

Camera* Camera::Main(Engine& engine) {
  Engine::MainCameraCache& cache = engine.mainCameraCache();
  const Scene* active = &engine.scenes().activeScene();
  // Read before the search, so a change made meanwhile leaves an older count in the cache and the
  // next call searches again.
  const uint64_t changes = gCameraChanges.load(std::memory_order_relaxed);
  if (cache.activeScene == active && cache.cameraChanges == changes) {
    // A search that found nothing is answered at once, while a handle that has since become null
    // falls through to a new search.
    if (!cache.found) return nullptr;
    auto* camera = static_cast<Camera*>(cache.camera.get());
    if (camera && &camera->scene() == cache.cameraScene && StillEligible(*camera)) return camera;
  }
  Camera* camera = FirstEnabled(engine.scenes().activeScene());
  if (!camera) camera = FirstEnabled(engine.scenes().persistentScene());
  cache = {camera, camera != nullptr, camera ? &camera->scene() : nullptr, active, changes};
  return camera;
}

}  // namespace engine
