#pragma once

namespace engine {

// Registers SkeletonAnimation and SkeletonGraphic with the component registry,
// so scene files can name them. Safe to call more than once.
void RegisterSkeletonComponents();

}  // namespace engine
