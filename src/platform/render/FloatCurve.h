#pragma once
#include <vector>

#include "platform/data/FieldVisitor.h"

namespace engine {

// A number over a 0..1 span (a particle's life): keys by time, linear between
// them, held flat outside. No keys: 1.
struct FloatCurve {
  struct Key {
    float time = 0.0f;
    float value = 1.0f;
    void Fields(data::FieldVisitor& f) {
      f("time", time);
      f("value", value);
    }
  };
  std::vector<Key> keys;

  float Evaluate(float t) const;
  void Fields(data::FieldVisitor& f) { f(std::string_view{}, keys); }
};

}  // namespace engine
