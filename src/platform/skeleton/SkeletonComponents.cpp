/*
 * Adds the two skeleton components and the ball look list to their global registries. It has to
 * run before data that names these types is loaded.
 */
#include "platform/skeleton/SkeletonComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataAssetRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/ball/BallLookList.h"

namespace engine {

void RegisterSkeletonComponents() {
  auto& components = data::ComponentRegistry::Global();
  components.Register<SkeletonAnimation>();
  components.Register<SkeletonGraphic>();
  data::DataAssetRegistry::Global().Register<BallLookList>();
}

}  // namespace engine
