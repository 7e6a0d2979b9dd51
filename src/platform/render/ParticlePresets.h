#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ParticleSettings.h"

namespace engine {

// Named particle settings, for ParticleSystem::preset. Process-wide, like the
// texture library; the game adds its effects at start-up.
class ParticlePresets {
 public:
  // Adds a preset or replaces the one of that name (which keeps its place).
  static void Add(std::string name, ParticleSettings settings);
  // Null for an unknown name.
  static const ParticleSettings* Find(std::string_view name);
  // In the order they were first added.
  static std::vector<std::string> Names();
};

}  // namespace engine
