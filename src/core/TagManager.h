#pragma once
#include <string>
#include <vector>

// The tag vocabulary of level elements. Static, no instances.
class TagManager {
 public:
  TagManager() = delete;

  // The two ball tags, "Red" then "Blue": membership means "one of the balls".
  static inline const std::vector<std::string> PlayerTag{"Red", "Blue"};
  static inline const std::string CameraAnim = "camera";

  // A new list of the tags offered for an element's collisionTags:
  // the ball tags, then "Magnet", "Enemy", "Box".
  static std::vector<std::string> GetAllTagHandle();
};
