/*
 * Builds the tag choices by extending a copy of PlayerTag.
 */
#include "core/TagManager.h"

std::vector<std::string> TagManager::GetAllTagHandle() {
  std::vector<std::string> tags(PlayerTag);
  tags.insert(tags.end(), {"Magnet", "Enemy", "Box"});
  return tags;
}
