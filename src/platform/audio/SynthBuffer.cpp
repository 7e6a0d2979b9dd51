/*
 * Holds the sample arithmetic that sounds are assembled with. Times in seconds become sample
 * counts through ToSamples, and the editing methods change the buffer in place and return it so
 * calls can be chained. Normalize and Drive both measure the level with Peak first.
 */
#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SynthOscillator.h"

namespace engine::synth {

namespace {
// Negative times count as zero, so a sound mixed at a negative offset starts at the first sample.
int64_t ToSamples(float seconds) { return std::max<int64_t>(0, std::llround(seconds * kSampleRate)); }
}  // namespace

SynthBuffer::SynthBuffer(float seconds) : samples_(static_cast<size_t>(ToSamples(seconds)), 0.0f) {}

SynthBuffer SynthBuffer::OfSamples(int64_t count) {
  SynthBuffer b;
  b.samples_.assign(static_cast<size_t>(std::max<int64_t>(0, count)), 0.0f);
  return b;
}

float SynthBuffer::seconds() const { return static_cast<float>(samples_.size()) / kSampleRate; }

SynthBuffer& SynthBuffer::Mix(const SynthBuffer& other, float atSeconds, float gain) {
  const int64_t at = ToSamples(atSeconds);
  // Adding 50 samples at offset 100 to a buffer of 120 grows it to 150, the new part starting
  // silent.
  if (at + other.size() > size()) samples_.resize(static_cast<size_t>(at + other.size()), 0.0f);
  for (int64_t i = 0; i < other.size(); ++i) samples_[static_cast<size_t>(at + i)] += other.samples_[i] * gain;
  return *this;
}

SynthBuffer& SynthBuffer::MixWrapped(const SynthBuffer& other, int64_t atSample, float gain) {
  const int64_t n = size();
  if (n == 0) return *this;
  // The remainder of a negative number is negative in C++, hence the second step: with n = 10, -3
  // becomes 7 and 12 becomes 2.
  int64_t j = ((atSample % n) + n) % n;
  for (int64_t i = 0; i < other.size(); ++i) {
    samples_[static_cast<size_t>(j)] += other.samples_[static_cast<size_t>(i)] * gain;
    // Wrapping per sample lets other be longer than the loop and go round several times.
    if (++j == n) j = 0;
  }
  return *this;
}

SynthBuffer& SynthBuffer::Then(const SynthBuffer& other, float gapSeconds) {
  return Mix(other, seconds() + gapSeconds);
}

SynthBuffer& SynthBuffer::Scale(float gain) {
  for (float& s : samples_) s *= gain;
  return *this;
}

float SynthBuffer::Peak() const {
  float peak = 0.0f;
  for (float s : samples_) peak = std::max(peak, std::fabs(s));
  return peak;
}

SynthBuffer& SynthBuffer::Normalize(float peak) {
  const float current = Peak();
  return current > 0.0f ? Scale(peak / current) : *this;
}

SynthBuffer& SynthBuffer::FadeIn(float seconds) {
  const int64_t n = std::min(ToSamples(seconds), size());
  for (int64_t i = 0; i < n; ++i) samples_[static_cast<size_t>(i)] *= static_cast<float>(i) / n;
  return *this;
}

SynthBuffer& SynthBuffer::FadeOut(float seconds) {
  const int64_t n = std::min(ToSamples(seconds), size());
  // Counts back from the end: over 4 samples the last gets gain 0 and the ones before it 0.25, 0.5
  // and 0.75.
  for (int64_t i = 0; i < n; ++i) samples_[static_cast<size_t>(size() - 1 - i)] *= static_cast<float>(i) / n;
  return *this;
}

SynthBuffer& SynthBuffer::CrossfadeLoop(float seconds) {
  // At most half the buffer, so the blended head and tail cannot overlap.
  const int64_t n = std::min(ToSamples(seconds), size() / 2);
  if (n == 0) return *this;
  const int64_t tail = size() - n;
  for (int64_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / n;
    // With 100 samples and n = 10, sample 0 becomes old sample 90. The shortened buffer ends at
    // sample 89, so the jump back continues the original wave.
    samples_[static_cast<size_t>(i)] = samples_[static_cast<size_t>(i)] * t + samples_[static_cast<size_t>(tail + i)] * (1.0f - t);
  }
  samples_.resize(static_cast<size_t>(tail));
  return *this;
}

SynthBuffer& SynthBuffer::Drive(float amount) {
  const float peak = Peak();
  if (peak <= 0.0f) return *this;
  // Dividing by the peak first makes the bend depend on amount alone, not on how loud the buffer
  // was.
  for (float& s : samples_) s = std::tanh(s / peak * amount);
  return Normalize(peak);
}

}  // namespace engine::synth
