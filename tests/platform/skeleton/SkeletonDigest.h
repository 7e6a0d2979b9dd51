/*
 * Flattens a skeleton into one string by appending its fields in a fixed order, so that tests can
 * compare two skeletons with ==. Nothing is hashed, and the order of bones, slots, skins and
 * animations counts. Numbers go in as they lie in memory, so digests are meant for comparing
 * within one run, not for storing.
 */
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
  // The line break keeps neighbouring names apart: "ab", "c" and "a", "bc" would otherwise give
  // the same bytes.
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
        // Only the number of parts goes in, not their contents.
        bytes(attachment.parts.size());
        for (const auto& vertex : attachment.vertices) bytes(vertex.position), bytes(vertex.color);
      }
  }
  for (const auto& animation : data.animations) {
    text(animation.name);
    bytes(animation.duration);
    for (const auto& t : animation.bones) {
      bytes(t.bone), bytes(t.property);
      for (const auto& k : t.keys) bytes(k.time), bytes(k.value), bytes(k.curve.stepped), bytes(k.curve.ease);
    }
    for (const auto& t : animation.colors) {
      bytes(t.slot);
      for (const auto& k : t.keys) bytes(k.time), bytes(k.value), bytes(k.curve.stepped), bytes(k.curve.ease);
    }
    for (const auto& t : animation.attachments) {
      bytes(t.slot);
      // The value is a name here, so it goes through text; the raw bytes of a string object would
      // hold pointers.
      for (const auto& k : t.keys) bytes(k.time), text(k.value), bytes(k.curve.stepped), bytes(k.curve.ease);
    }
  }
  return out;
}

}  // namespace skeleton_test
