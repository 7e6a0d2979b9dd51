/*
 * Makes the render components known to the global component registry by type.
 */
#include "platform/render/RenderComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteShapeRenderer.h"
#include "platform/render/TextLabel.h"

namespace engine {

// A new render component needs a line here before data files can create it; the registry is
// shared, so this runs before scenes are loaded.
void RegisterRenderComponents() {
  auto& registry = data::ComponentRegistry::Global();
  registry.Register<Camera>();
  registry.Register<SpriteRenderer>();
  registry.Register<TextLabel>();
  registry.Register<LineRenderer>();
  registry.Register<SpriteShapeRenderer>();
  registry.Register<ParticleSystem>();
}

}  // namespace engine
