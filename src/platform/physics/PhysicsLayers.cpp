/*
 * Translates between layer names, indices and masks by scanning the name table.
 */
#include "platform/physics/PhysicsLayers.h"

namespace engine {

std::string_view PhysicsLayers::Name(int layer) { return IsValid(layer) ? kNames[static_cast<size_t>(layer)] : ""; }

int PhysicsLayers::NameToLayer(std::string_view name) {
  for (int i = 0; i < kCount; ++i)
    if (kNames[static_cast<size_t>(i)] == name) return i;
  return -1;
}

int PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // An unknown name yields -1, which MaskOf turns into 0; "Ball" and "Water" give 2 | 8 = 10.
  for (std::string_view name : names) mask |= MaskOf(NameToLayer(name));
  return mask;
}

}  // namespace engine
