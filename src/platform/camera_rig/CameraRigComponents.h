#pragma once

namespace engine {

// Registers CameraFollow with the component registry (and its CenterOnTargets
// with the method registry, for editor-wired events). Safe to call more than once.
void RegisterCameraRigComponents();

}  // namespace engine
