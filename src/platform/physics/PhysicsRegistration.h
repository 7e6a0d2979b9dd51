#pragma once

namespace engine {

// Registers the physics components by their data-file names: Rigidbody2D, the
// four colliders and the two effectors. Safe to call more than once.
void RegisterPhysicsComponents();

}  // namespace engine
