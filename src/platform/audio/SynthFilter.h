#pragma once

namespace engine::synth {

enum class FilterMode { LowPass, BandPass, HighPass };

// A state-variable filter (trapezoidal form): stable under fast cutoff sweeps.
// Process is inline: it runs once per sample.
class SynthFilter {
 public:
  explicit SynthFilter(FilterMode mode = FilterMode::LowPass, float cutoffHz = 1000.0f, float q = 0.707f);

  void SetCutoff(float hz);

  float Process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode_) {
      case FilterMode::LowPass:
        return v2;
      case FilterMode::BandPass:
        return v1;
      case FilterMode::HighPass:
        return x - k_ * v1 - v2;
    }
    return v2;
  }

 private:
  FilterMode mode_;
  float k_;
  float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace engine::synth
