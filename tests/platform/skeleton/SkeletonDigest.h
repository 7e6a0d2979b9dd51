#pragma once
#include <cstring>
#include <string>

#include "platform/skeleton/SkeletonData.h"

namespace skeleton_test {

// Everything a loaded skeleton holds that drawing and animation read, as bytes:
// two skeletons with equal digests load and look the same.
inline std::string Digest(const engine::SkeletonData& data) {
  std::string out;
  const auto bytes = [&out](const auto& value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); };
  const auto text = [&out](const std::string& s) { out += s + '\n'; };
  for (const auto& bone : data.bones) {
    text(bone.name);
    bytes(bone.parent), bytes(bone.position), bytes(bone.rotation), bytes(bone.scale);
  }
  for (const auto& slot : data.slots) {
    text(slot.name), text(slot.attachment);
    bytes(slot.bone), bytes(slot.color);
  }
  for (const auto& skin : data.skins) {
    text(skin.name);
    for (const auto& slot : skin.slots)
      for (const auto& attachment : slot) {
        text(attachment.name);
        for (const auto& vertex : attachment.vertices) bytes(vertex.position), bytes(vertex.color);
      }
  }
  for (const auto& animation : data.animations) {
    text(animation.name);
    bytes(animation.duration);
  }
  return out;
}

}  // namespace skeleton_test
