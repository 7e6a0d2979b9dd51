#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Where the assets are read from: the folder asked for (--asset-dir), else the
// installed copy beside the binary (<exe>/../share/twinroll for the usual
// layout), else the build's own asset folder (AssetDatabase::DefaultRoot).
// An installed game therefore runs from any folder, source tree or not.
class AssetLocation {
 public:
  static std::string Resolve(const std::string& assetDir);
  // The same with the executable's path given; an empty path skips the installed copy.
  static std::string Resolve(const std::string& assetDir, const std::filesystem::path& executable);

  // The running program's file; empty where the platform cannot tell.
  static std::filesystem::path ExecutablePath();
  // The installed copy's folder for an executable (it may not exist).
  static std::filesystem::path InstalledBeside(const std::filesystem::path& executable);
};

}  // namespace engine
