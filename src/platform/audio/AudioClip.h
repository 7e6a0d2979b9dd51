#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/data/Asset.h"

namespace engine {

// An asset of mono PCM samples in [-1, 1]. The samples never change once made and
// are shared (with the mixer thread, and between clips made from one recipe).
class AudioClip final : public data::Asset {
 public:
  static constexpr const char* kTypeName = "AudioClip";
  static constexpr int kDefaultSampleRate = 44100;

  AudioClip(std::string clipName, std::vector<float> samples, int sampleRate = kDefaultSampleRate);
  AudioClip(std::string clipName, std::shared_ptr<const std::vector<float>> samples, int sampleRate);

  const char* TypeName() const override { return kTypeName; }

  int sampleRate() const { return sampleRate_; }
  int64_t sampleCount() const { return static_cast<int64_t>(pcm_->size()); }
  // Seconds.
  double length() const { return static_cast<double>(sampleCount()) / sampleRate_; }
  std::span<const float> samples() const { return *pcm_; }
  const std::shared_ptr<const std::vector<float>>& pcm() const { return pcm_; }

 private:
  std::shared_ptr<const std::vector<float>> pcm_;
  int sampleRate_;
};

}  // namespace engine
