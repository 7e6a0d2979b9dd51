#pragma once

namespace engine {

// Registers SkeletonAnimation and SkeletonGraphic with the component registry
// and the ball's skin description (BallLookList) with the data asset registry,
// so scene and data files can name them. Safe to call more than once.
void RegisterSkeletonComponents();

}  // namespace engine
