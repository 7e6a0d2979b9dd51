#pragma once
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"

namespace engine {

// Colour over a 0..1 span (a particle's life): keys by time, linear between
// them, held flat before the first and after the last. No keys: white.
struct ColorGradient {
  struct Key {
    float time = 0.0f;
    Color color = Color::White();
    void Fields(data::FieldVisitor& f) {
      f("time", time);
      f("color", color);
    }
  };
  std::vector<Key> keys;

  Color Evaluate(float t) const;
  void Fields(data::FieldVisitor& f) { f(std::string_view{}, keys); }
};

}  // namespace engine
