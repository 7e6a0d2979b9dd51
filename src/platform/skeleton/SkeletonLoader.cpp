/*
 * Turns a skeleton path of the asset database into SkeletonData, through the loader registered for
 * the "skeletons" folder. Load reads the JSON, lets Generate swap a stub for a built skeleton, and
 * hands either kind to SkeletonJson::Parse, so generated skeletons pass the same checks as written
 * ones. A failing step returns null.
 */
#include "platform/skeleton/SkeletonLoader.h"

#include "platform/data/AssetDatabase.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/ball/BallSkeletonBuilder.h"

namespace engine {
namespace {

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Replaces a generator stub by the skeleton JSON it stands for.
bool Generate(data::AssetDatabase& database, const std::string& file, data::Json& json, std::string& error) {
  // Moved out first, because json is also the output: the builder reads the stub while it writes
  // the skeleton into json.
  const data::Json stub = std::move(json);
  const data::Json& generator = stub["generator"];
  if (generator == "ball") return BallSkeletonBuilder::Generate(database, stub, file, json, error);
  error = file + ": unknown skeleton generator " + generator.dump() + " (known: \"ball\")";
  return false;
}

}  // namespace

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
