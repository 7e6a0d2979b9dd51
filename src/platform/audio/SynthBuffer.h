#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::synth {

// Mono samples being put together: sounds are rendered into buffers and mixed
// into one another at offsets, then levelled and handed to a clip.
class SynthBuffer {
 public:
  SynthBuffer() = default;
  explicit SynthBuffer(float seconds);
  static SynthBuffer OfSamples(int64_t count);

  int64_t size() const { return static_cast<int64_t>(samples_.size()); }
  float seconds() const;
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }
  float& operator[](int64_t i) { return samples_[static_cast<std::size_t>(i)]; }

  // Adds other at an offset, growing this buffer to fit.
  SynthBuffer& Mix(const SynthBuffer& other, float atSeconds = 0.0f, float gain = 1.0f);
  // Adds other at a sample offset without growing: what runs past the end wraps to
  // the start, so a loop's last notes ring into its first bar.
  SynthBuffer& MixWrapped(const SynthBuffer& other, int64_t atSample, float gain = 1.0f);
  // Appends other after a gap.
  SynthBuffer& Then(const SynthBuffer& other, float gapSeconds = 0.0f);

  SynthBuffer& Scale(float gain);
  // Scales so the loudest sample is at peak (a silent buffer stays silent).
  SynthBuffer& Normalize(float peak);
  SynthBuffer& FadeIn(float seconds);
  SynthBuffer& FadeOut(float seconds);
  // Blends the last seconds into the first ones so the buffer loops without a click.
  SynthBuffer& CrossfadeLoop(float seconds);
  // Soft saturation for grit, then back to the same peak.
  SynthBuffer& Drive(float amount);

  float Peak() const;
  std::vector<float> Take() && { return std::move(samples_); }

 private:
  std::vector<float> samples_;
};

}  // namespace engine::synth
