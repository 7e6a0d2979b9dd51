#pragma once

namespace engine {

// Registers every component type of the engine layer for data files: render,
// skeleton, physics, input, camera rig, UI and audio. Safe to call again.
void RegisterPlatformComponents();

}  // namespace engine
