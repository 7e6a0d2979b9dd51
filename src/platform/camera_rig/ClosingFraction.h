#pragma once
#include <cmath>

namespace engine {

// The fraction of the gap that one smoothing step of dt seconds closes with a
// time constant of `smoothness` seconds: 1 - e^(-dt / smoothness), 1 without
// smoothing, 0 for no time. The step and the constant hardly ever change, so
// the last answer is kept and the exponential taken again only when either does.
class ClosingFraction {
 public:
  float operator()(float smoothness, float dt) {
    if (smoothness != smoothness_ || dt != dt_) {
      smoothness_ = smoothness;
      dt_ = dt;
      value_ = Of(smoothness, dt);
    }
    return value_;
  }

  static float Of(float smoothness, float dt) {
    if (dt <= 0.0f) return 0.0f;
    return smoothness <= 0.0f ? 1.0f : 1.0f - std::exp(-dt / smoothness);
  }

 private:
  // Matches no step until the first: Of(0, 0) is 0.
  float smoothness_ = 0.0f;
  float dt_ = 0.0f;
  float value_ = 0.0f;
};

}  // namespace engine
