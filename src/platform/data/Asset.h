#pragma once
#include <string>

#include "platform/object/Object.h"

namespace engine::data {

class AssetDatabase;

// A loaded file that scene objects may refer to with Ref (a prefab, a data
// asset). Owned by the AssetDatabase that loaded it, named by its path there
// ("prefabs/Coin", written "@prefabs/Coin" in data files).
class Asset : public Object {
 public:
  const std::string& path() const { return path_; }
  virtual const char* TypeName() const = 0;
  // Set by TR_DATA_ASSET, as for components; null for the built-in kinds.
  virtual const void* TypeId() const { return nullptr; }

 private:
  friend class AssetDatabase;
  std::string path_;
};

}  // namespace engine::data
