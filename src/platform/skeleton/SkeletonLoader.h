#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace engine {

namespace data {
class AssetDatabase;
}
class SkeletonData;

// Skeletons as assets: "@skeletons/ball" in a data file, or
// database.Load<SkeletonData>("skeletons/ball"). A file is either a skeleton
// (SkeletonJson) or a short stub {"generator": NAME, ...} whose skeleton is
// built in code from a compact description by the generator the game
// registered under NAME.
class SkeletonLoader {
 public:
  static constexpr const char* kAssetFolder = "skeletons";

  // Turns a stub into skeleton JSON (out); false with a message naming file.
  using Generator = std::function<bool(data::AssetDatabase& database, const data::Json& stub, const std::string& file,
                                       data::Json& out, std::string& error)>;
  // Process-wide, like the component registry; a later generator of a name replaces it.
  static void RegisterGenerator(std::string name, Generator generator);
  // Sorted.
  static std::vector<std::string> GeneratorNames();

  static void RegisterLoader(data::AssetDatabase& database);

  // Reads one skeleton file of the database, generated or not.
  static std::unique_ptr<SkeletonData> Load(data::AssetDatabase& database, const std::string& path, std::string& error);
};

}  // namespace engine
