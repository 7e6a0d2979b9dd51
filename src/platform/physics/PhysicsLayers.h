#pragma once
#include <array>
#include <initializer_list>
#include <string_view>

namespace engine {

// The sixteen physics layers, named in one place. A GameObject's `layer` is an
// index into this table; a layer mask is a bit set of indices (bit i = layer i).
class PhysicsLayers {
 public:
  static constexpr int kCount = 16;
  static constexpr int kAllMask = -1;  // every layer, whatever is added later

  // Layers the engine or the game rely on by number.
  static constexpr int kDefault = 0;
  static constexpr int kGround = 6;  // solid contacts with it count as "on the ground"

  static constexpr std::array<std::string_view, kCount> kNames = {
      "Default", "Ball",  "Trigger", "Water",  "Hazard",  "Prop",    "Ground",  "Platform",
      "Magnet",  "Mirror", "Light",  "Effect", "UI",      "Layer13", "Layer14", "Layer15"};

  // "" for an index outside the table.
  static std::string_view Name(int layer);
  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static constexpr int MaskOf(int layer) { return IsValid(layer) ? 1 << layer : 0; }
  static constexpr bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
  // Out-of-range layers of an object are treated as Default.
  static constexpr int Clamp(int layer) { return IsValid(layer) ? layer : kDefault; }
};

}  // namespace engine
