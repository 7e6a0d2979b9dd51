#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Where saves and preferences live: the --data-dir setting when given, else
// $XDG_DATA_HOME/twinroll, else ~/.local/share/twinroll.
class DataDirectory {
 public:
  static constexpr const char* kAppFolder = "twinroll";

  // From the process environment. Empty when neither a setting nor a home is known.
  static std::filesystem::path Resolve(std::string_view setting);
  // The same rule with the environment passed in (null: unset).
  static std::filesystem::path Resolve(std::string_view setting, const char* xdgDataHome, const char* home);
};

}  // namespace engine
