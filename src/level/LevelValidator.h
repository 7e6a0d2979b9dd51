#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
}

// Checks a level file the way the game will use it: it must load (every
// field, reference and prefab bound) and hold what a level needs to be
// playable and winnable. Each finding is one line naming the file, and where
// it applies the object, component and field.
class LevelValidator {
 public:
  struct Finding {
    bool error = true;  // false: a warning, which does not fail the check
    std::string message;
  };

  // `file` is a path to "Level N.json"; its scenes folder's parent is the
  // asset folder unless the engine was given another.
  static std::vector<Finding> Check(engine::Engine& engine, const std::string& file);
  static bool HasErrors(const std::vector<Finding>& findings);
  // The asset folder a level file belongs to: the parent of its "scenes"
  // folder; empty when the file is not in one.
  static std::string AssetDirOf(const std::string& file);
};
