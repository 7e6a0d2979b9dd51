/*
 * Maps type names to factory functions and runs the matching factory on each Create call, so every
 * caller owns its own component. Registering a name again replaces its earlier factory.
 */
#include "platform/data/ComponentRegistry.h"

namespace engine::data {

ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Register(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  // The map's transparent comparator lets find take the string_view without building a
  // std::string.
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  names.reserve(factories_.size());
  for (const auto& entry : factories_) names.push_back(entry.first);
  return names;
}

}  // namespace engine::data
