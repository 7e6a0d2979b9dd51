/*
 * Picks the asset folder from up to three candidates, returning the first that applies.
 */
#include "platform/app/AssetLocation.h"

#include <system_error>

#include "platform/data/AssetDatabase.h"

namespace engine {

std::string AssetLocation::Resolve(const std::string& assetDir) { return Resolve(assetDir, ExecutablePath()); }

std::string AssetLocation::Resolve(const std::string& assetDir, const std::filesystem::path& executable) {
  // Returned without checking that it exists, so a wrong folder is not silently replaced by
  // another.
  if (!assetDir.empty()) return assetDir;
  if (!executable.empty()) {
    std::error_code ec;
    const std::filesystem::path installed = InstalledBeside(executable);
    // The error_code overload reports a missing or unreadable folder as false instead of throwing.
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
  }
  return data::AssetDatabase::DefaultRoot();
}

std::filesystem::path AssetLocation::ExecutablePath() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);  // Linux
  return ec ? std::filesystem::path{} : self;
}

std::filesystem::path AssetLocation::InstalledBeside(const std::filesystem::path& executable) {
  // Normalizing is purely textual: /opt/bin/game with ../share/data gives /opt/share/data.
  return (executable.parent_path() / TWINROLL_INSTALLED_ASSETS).lexically_normal();
}

}  // namespace engine
