/*
 * Writes skeleton guard messages to stderr, printing each by its length because a string_view need
 * not end in a null character.
 */
#include "platform/skeleton/SkeletonLog.h"

#include <cstdio>
#include <string>

#include "platform/skeleton/SkeletonData.h"

namespace engine {

void SkeletonDebugLine(const SkeletonData& data, std::string_view message) {
  const std::string name = data.name.empty() ? std::string("(unnamed)") : data.name;
  std::fprintf(stderr, "skeleton \"%s\": %.*s\n", name.c_str(), static_cast<int>(message.size()), message.data());
}

}  // namespace engine
