#include "platform/skeleton/SkeletonLoader.h"

#include <map>

#include "platform/data/AssetDatabase.h"
#include "platform/skeleton/SkeletonJson.h"


namespace engine {
namespace {

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::map<std::string, SkeletonLoader::Generator, std::less<>>& Generators() {
  static std::map<std::string, SkeletonLoader::Generator, std::less<>> generators;
  return generators;
}

std::string KnownGenerators() {
  std::string known;
  for (const auto& [name, generator] : Generators()) known += (known.empty() ? "\"" : ", \"") + name + "\"";
  return known.empty() ? "none" : known;
}

// Replaces a generator stub by the skeleton JSON it stands for.
bool Generate(data::AssetDatabase& database, const std::string& file, data::Json& json, std::string& error) {
  const data::Json stub = std::move(json);
  const data::Json& name = stub["generator"];
  const auto found = name.is_string() ? Generators().find(name.get<std::string>()) : Generators().end();
  if (found != Generators().end()) return found->second(database, stub, file, json, error);
  error = file + ": unknown skeleton generator " + name.dump() + " (known: " + KnownGenerators() + ")";
  return false;
}

}  // namespace

void SkeletonLoader::RegisterGenerator(std::string name, Generator generator) {
  Generators().insert_or_assign(std::move(name), std::move(generator));
}

std::vector<std::string> SkeletonLoader::GeneratorNames() {
  std::vector<std::string> names;
  for (const auto& [name, generator] : Generators()) names.push_back(name);
  return names;
}

void SkeletonLoader::RegisterLoader(data::AssetDatabase& database) {
  database.RegisterLoader(kAssetFolder, [](data::AssetDatabase& db, const std::string& path, std::string& error)
                                            -> std::unique_ptr<data::Asset> { return Load(db, path, error); });
}

std::unique_ptr<SkeletonData> SkeletonLoader::Load(data::AssetDatabase& database, const std::string& path,
                                                   std::string& error) {
  data::Json json;
  if (!database.ReadJson(path, json, error)) return nullptr;
  const std::string file = database.DisplayPath(path);
  if (json.is_object() && json.contains("generator") && !Generate(database, file, json, error)) return nullptr;
  return SkeletonJson::Parse(json, file, NameOf(path), error);
}

}  // namespace engine
