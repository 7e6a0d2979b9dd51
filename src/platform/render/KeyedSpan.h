#pragma once
#include <vector>

namespace engine {

// The value of sorted time keys at t: linear between neighbours, flat outside,
// fallback without keys. Shared by the gradient and the curve.
template <class Key, class Value, class Get, class Mix>
Value EvaluateKeys(const std::vector<Key>& keys, float t, Value fallback, Get get, Mix mix) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    const float span = keys[i].time - keys[i - 1].time;
    return mix(get(keys[i - 1]), get(keys[i]), span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f);
  }
  return get(keys.back());
}

}  // namespace engine
