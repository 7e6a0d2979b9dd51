/*
 * Connects the ball's looks to the engine's registries, so that a skeleton stub naming the
 * generator "ball" is built by BallSkeletonBuilder::Generate.
 */
#include "characters/looks/LooksRegistration.h"

#include "characters/looks/BallLookList.h"
#include "characters/looks/BallSkeletonBuilder.h"
#include "characters/looks/LooksCodeHash.h"
#include "platform/data/DataAssetRegistry.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace looks {

void RegisterBallLooks() {
  engine::data::DataAssetRegistry::Global().Register<BallLookList>();
  engine::SkeletonLoader::RegisterGenerator("ball", &BallSkeletonBuilder::Generate, kLooksCodeHash);
}

}  // namespace looks
