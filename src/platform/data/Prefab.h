#pragma once
#include <memory>
#include <string>

#include "platform/data/Asset.h"
#include "platform/data/Json.h"
#include "platform/data/ObjectNode.h"

namespace engine::data {

// A template of objects read from assets/prefabs/NAME.json: one root object
// with components and children, checked for shape when loaded. Fields are
// bound and references resolved each time it is instantiated.
class Prefab final : public Asset {
 public:
  static constexpr const char* kTypeName = "Prefab";
  const char* TypeName() const override { return kTypeName; }

  // Null with a message when the file's shape is wrong. The root is named
  // after the prefab unless the file names it.
  static std::unique_ptr<Prefab> Parse(const Json& json, const std::string& name, const std::string& file,
                                       AssetDatabase& database, std::string& error);

  const ObjectNode& root() const { return root_; }
  const std::string& file() const { return file_; }  // as shown in messages
  // The database that loaded this prefab; its nested prefabs and assets come from there.
  AssetDatabase& database() const { return *database_; }

 private:
  Prefab() = default;

  ObjectNode root_;
  std::string file_;
  AssetDatabase* database_ = nullptr;  // non-owning: the database owns this prefab
};

}  // namespace engine::data
