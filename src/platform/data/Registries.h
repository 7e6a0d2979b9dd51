#pragma once
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataAssetRegistry.h"
#include "platform/data/MethodRegistry.h"

namespace engine::data {

// The type tables a load works with; the process-wide ones unless a test or
// tool brings its own. Non-owning: the registries outlive every load.
struct Registries {
  const ComponentRegistry* components = &ComponentRegistry::Global();
  const MethodRegistry* methods = &MethodRegistry::Global();
  const DataAssetRegistry* dataAssets = &DataAssetRegistry::Global();
};

}  // namespace engine::data
