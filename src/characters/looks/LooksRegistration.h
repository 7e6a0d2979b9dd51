#pragma once

namespace looks {

// Registers the ball's skin description (BallLookList) with the data asset
// registry and the skeleton generator "ball" (BallSkeletonBuilder) with the
// skeleton loader, so data files can name them. Safe to call again.
void RegisterBallLooks();

}  // namespace looks
