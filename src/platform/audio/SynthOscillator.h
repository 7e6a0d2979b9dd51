#pragma once
#include <array>
#include <cmath>
#include <cstdint>

namespace engine::synth {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw };

// A band-limited oscillator (PolyBLEP edges for square and saw, a table sine),
// stepped one sample at a time at whatever frequency the caller asks for.
// Inline: it runs once per sample of every note.
class SynthOscillator {
 public:
  explicit SynthOscillator(Wave wave = Wave::Sine, float pulseWidth = 0.5f, float phase = 0.0f)
      : wave_(wave), width_(pulseWidth), phase_(Wrap01(phase)) {}

  float Next(float frequency) {
    switch (wave_) {
      case Wave::Sine:
        return NextAs<Wave::Sine>(frequency);
      case Wave::Triangle:
        return NextAs<Wave::Triangle>(frequency);
      case Wave::Square:
        return NextAs<Wave::Square>(frequency);
      case Wave::Saw:
        return NextAs<Wave::Saw>(frequency);
    }
    return 0.0f;
  }

  // Next for a wave known when compiling, for loops that render one wave.
  template <Wave W>
  float NextAs(float frequency) {
    // Below half the sample rate a step never crosses more than one cycle.
    const float step = std::fabs(frequency) * (1.0f / kSampleRate);
    const float dt = step < 0.5f ? step : 0.5f;
    const float out = Shape<W>(dt);
    phase_ = WrapOnce(phase_ + dt);
    return out;
  }

  // sin(2π·phase) for any phase, from a table.
  static float Sine(float phase) { return TableSine(Wrap01(phase)); }

 private:
  static constexpr int kTableSize = 4096;
  static const std::array<float, kTableSize + 1> kSineTable;

  static float Wrap01(float x) { return x - std::floor(x); }
  // x in [0, 2): cheaper than floor on the per-sample path.
  static float WrapOnce(float x) { return x >= 1.0f ? x - 1.0f : x; }
  // phase in [0, 1).
  static float TableSine(float phase) {
    const float x = phase * kTableSize;
    const int i = static_cast<int>(x);
    return kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * (x - static_cast<float>(i));
  }
  // Smooths the step of a naive wave at phase t (dt: phase advance per sample).
  static float PolyBlep(float t, float dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
      t = (t - 1.0f) / dt;
      return t * t + t + t + 1.0f;
    }
    return 0.0f;
  }
  template <Wave W>
  float Shape(float dt) const {
    if constexpr (W == Wave::Sine) {
      return TableSine(phase_);
    } else if constexpr (W == Wave::Triangle) {
      return 1.0f - 4.0f * std::fabs(phase_ - 0.5f);
    } else if constexpr (W == Wave::Square) {  // centred: a narrow pulse would otherwise carry a DC offset of 2w - 1
      return (phase_ < width_ ? 1.0f : -1.0f) + PolyBlep(phase_, dt) - PolyBlep(WrapOnce(phase_ + 1.0f - width_), dt) -
             (2.0f * width_ - 1.0f);
    } else {
      return 2.0f * phase_ - 1.0f - PolyBlep(phase_, dt);
    }
  }

  Wave wave_;
  float width_;
  float phase_;
};

}  // namespace engine::synth
