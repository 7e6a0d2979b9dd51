#pragma once

namespace engine {

// Registers Camera, SpriteRenderer and TextLabel with the component registry,
// so scene files can create them. Safe to call more than once.
void RegisterRenderComponents();

}  // namespace engine
