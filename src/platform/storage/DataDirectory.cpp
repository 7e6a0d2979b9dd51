#include "platform/storage/DataDirectory.h"

#include <cstdlib>

namespace engine {

namespace {

// Relative values are to be ignored, as the base directory rules say.
bool UsableBase(const char* value) { return value && *value && std::filesystem::path(value).is_absolute(); }

}  // namespace

std::filesystem::path DataDirectory::Resolve(std::string_view setting) {
  return Resolve(setting, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path DataDirectory::Resolve(std::string_view setting, const char* xdgDataHome, const char* home) {
  if (!setting.empty()) return std::filesystem::path(setting);
  if (UsableBase(xdgDataHome)) return std::filesystem::path(xdgDataHome) / kAppFolder;
  if (UsableBase(home)) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
  return {};
}

}  // namespace engine
