#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/SkeletonData.h"

namespace engine {

// A loaded skeleton as bytes and back, bones to tessellated vertices, so a generated
// skeleton kept in the cache loads without being generated, parsed or tessellated
// again. Only for this build's own cache files: the layout follows the structs.
class SkeletonBinary {
 public:
  static std::string Write(const SkeletonData& data);
  // Null when the bytes are cut short, run over or name a bone or slot that is not there.
  static std::unique_ptr<SkeletonData> Read(std::string_view bytes, std::string name);
};

}  // namespace engine
