#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/data/Asset.h"

namespace engine {

// An asset of mono PCM samples in [-1, 1]. The samples never change once made and
// are shared (with the mixer thread, and between clips made from one recipe).
// A clip may know its length before its samples exist: they are then made on the
// first call that reads them, so a run that plays nothing aloud never makes them.
class AudioClip final : public data::Asset {
 public:
  static constexpr const char* kTypeName = "AudioClip";
  static constexpr int kDefaultSampleRate = 44100;

  using Samples = std::shared_ptr<const std::vector<float>>;
  // Makes the samples; called at most once, on the main thread. Its result is
  // cut or padded with silence to the clip's length.
  using SampleSource = std::function<Samples()>;

  AudioClip(std::string clipName, std::vector<float> samples, int sampleRate = kDefaultSampleRate);
  AudioClip(std::string clipName, Samples samples, int sampleRate);
  AudioClip(std::string clipName, int64_t sampleCount, int sampleRate, SampleSource source);

  const char* TypeName() const override { return kTypeName; }

  int sampleRate() const { return sampleRate_; }
  int64_t sampleCount() const { return sampleCount_; }
  // Seconds.
  double length() const { return static_cast<double>(sampleCount()) / sampleRate_; }
  bool samplesMade() const { return pcm_ != nullptr; }
  std::span<const float> samples() const { return *pcm(); }
  const Samples& pcm() const;

 private:
  mutable Samples pcm_;
  mutable SampleSource source_;
  int64_t sampleCount_;
  int sampleRate_;
};

}  // namespace engine
