/*
 * Builds a prefab by having ObjectNode parse its root, then records its name, source file and
 * database.
 */
#include "platform/data/Prefab.h"

namespace engine::data {

std::unique_ptr<Prefab> Prefab::Parse(const Json& json, const std::string& name, const std::string& file,
                                      AssetDatabase& database, std::string& error) {
  std::unique_ptr<Prefab> prefab(new Prefab());
  Json named = json;
  // A value that is not an object passes unchanged, so ObjectNode::Parse reports it.
  if (named.is_object() && !named.contains("name")) named["name"] = name;
  if (!ObjectNode::Parse(named, file, "", prefab->root_, error)) return nullptr;
  prefab->name = name;
  prefab->file_ = file;
  prefab->database_ = &database;
  return prefab;
}

}  // namespace engine::data
