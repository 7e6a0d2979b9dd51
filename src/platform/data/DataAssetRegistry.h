#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/DataAsset.h"

namespace engine::data {

// Data asset types by their names in data files, as ComponentRegistry does for components.
class DataAssetRegistry {
 public:
  using Factory = std::function<std::unique_ptr<DataAsset>()>;

  static DataAssetRegistry& Global();

  template <class T>
  void Register() {
    Register(T::kTypeName, [] { return std::make_unique<T>(); });
  }
  void Register(std::string name, Factory factory);
  // Null when no type has that name.
  std::unique_ptr<DataAsset> Create(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine::data
