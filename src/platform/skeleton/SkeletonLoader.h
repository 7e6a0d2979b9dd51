#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace engine {

namespace data {
class AssetDatabase;
}
class SkeletonData;

// Skeletons as assets: "@skeletons/ball" in a data file, or
// database.Load<SkeletonData>("skeletons/ball"). A file is either a skeleton
// (SkeletonJson) or a short stub {"generator": "ball", ...} whose skeleton is
// built in code from a compact description (the ball's skins, BallSkeletonBuilder).
class SkeletonLoader {
 public:
  static constexpr const char* kAssetFolder = "skeletons";

  static void RegisterLoader(data::AssetDatabase& database);

  // Reads one skeleton file of the database, generated or not.
  static std::unique_ptr<SkeletonData> Load(data::AssetDatabase& database, const std::string& path, std::string& error);
};

}  // namespace engine
