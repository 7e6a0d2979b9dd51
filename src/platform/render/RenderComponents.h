#pragma once

namespace engine {

// Registers the render components (Camera, SpriteRenderer, TextLabel,
// LineRenderer, SpriteShapeRenderer, ParticleSystem) with the component
// registry, so scene files can create them. Safe to call more than once.
void RegisterRenderComponents();

}  // namespace engine
