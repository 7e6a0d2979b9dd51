#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"

namespace engine::data {

// Component types by their data-file names, so scenes and prefabs can create them.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  static ComponentRegistry& Global();

  template <class T>
  void Register() {
    Register(T::kTypeName, [] { return std::make_unique<T>(); });
  }
  void Register(std::string name, Factory factory);
  // Null when no type has that name.
  std::unique_ptr<Component> Create(std::string_view name) const;
  bool Has(std::string_view name) const;
  // Every registered name, in name order.
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine::data
