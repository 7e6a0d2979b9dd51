#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/JsonFwd.h"

namespace engine {

namespace data {
class AssetDatabase;
}
class SkeletonData;

// Skeletons as assets: "@skeletons/ball" in a data file, or
// database.Load<SkeletonData>("skeletons/ball"). A file is either a skeleton
// (SkeletonJson) or a short stub {"generator": NAME, ...} whose skeleton is
// built in code from a compact description by the generator the game
// registered under NAME. What a generator made is kept in the cache folder, when
// one is named, and read back (as the loaded skeleton, bones to vertices) while its code and inputs stay the same.
class SkeletonLoader {
 public:
  static constexpr const char* kAssetFolder = "skeletons";

  // Turns a stub into skeleton JSON (out); false with a message naming file.
  using Generator = std::function<bool(data::AssetDatabase& database, const data::Json& stub, const std::string& file,
                                       data::Json& out, std::string& error)>;
  // Process-wide, like the component registry; a later generator of a name replaces it.
  // version names the generator's code (a hash of its sources): the cache keeps what
  // a generator made under it, its stub and the files the stub names.
  static void RegisterGenerator(std::string name, Generator generator, std::string version = {});
  // Sorted.
  static std::vector<std::string> GeneratorNames();

  static void RegisterLoader(data::AssetDatabase& database);

  // Where generated skeletons are kept between runs (CacheFile), so a generator runs
  // once per change of its code or inputs; empty (the default) keeps none.
  static void UseCacheDirectory(std::filesystem::path directory);
  // How many times this run has called a generator.
  static int64_t GeneratorRuns();

  // Reads one skeleton file of the database, generated or not.
  static std::unique_ptr<SkeletonData> Load(data::AssetDatabase& database, const std::string& path, std::string& error);
};

}  // namespace engine
