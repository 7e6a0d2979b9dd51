/*
 * Keeps a table from type name to data asset factory, which AssetDatabase consults with a file's
 * "type"; registering a name again replaces its factory.
 */
#include "platform/data/DataAssetRegistry.h"

namespace engine::data {

DataAssetRegistry& DataAssetRegistry::Global() {
  static DataAssetRegistry registry;
  return registry;
}

void DataAssetRegistry::Register(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

std::unique_ptr<DataAsset> DataAssetRegistry::Create(std::string_view name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second();
}

}  // namespace engine::data
