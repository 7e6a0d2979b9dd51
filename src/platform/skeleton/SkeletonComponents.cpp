/*
 * Adds the world and the interface skeleton renderer to the process-wide component registry, each
 * registered by its own type.
 */
#include "platform/skeleton/SkeletonComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace engine {

void RegisterSkeletonComponents() {
  auto& components = data::ComponentRegistry::Global();
  components.Register<SkeletonAnimation>();
  components.Register<SkeletonGraphic>();
}

}  // namespace engine
