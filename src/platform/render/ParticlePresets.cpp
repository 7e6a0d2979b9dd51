/*
 * Keeps one process-wide table of named settings, a map for lookup beside a list that remembers
 * insertion order.
 */
#include "platform/render/ParticlePresets.h"

#include <map>

namespace engine {
namespace {

struct Presets {
  std::map<std::string, ParticleSettings, std::less<>> byName;
  std::vector<std::string> order;
};

Presets& All() {
  // Built on first use, so Add works even during static initialisation elsewhere.
  static Presets presets;
  return presets;
}

}  // namespace

void ParticlePresets::Add(std::string name, ParticleSettings settings) {
  Presets& all = All();
  if (auto it = all.byName.find(name); it != all.byName.end()) {
    // Assigned in place, so pointers from Find stay valid and see the new values.
    it->second = std::move(settings);
    return;
  }
  all.order.push_back(name);
  all.byName.emplace(std::move(name), std::move(settings));
}

const ParticleSettings* ParticlePresets::Find(std::string_view name) {
  const auto& byName = All().byName;
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : &it->second;
}

std::vector<std::string> ParticlePresets::Names() { return All().order; }

}  // namespace engine
