/*
 * Holds a clip's samples, given at once or made by a source on first read, with the length fixed
 * at construction either way.
 */
#include "platform/audio/AudioClip.h"

namespace engine {

namespace {

// Returns the same shared vector when the size already matches, otherwise a copy: 3 samples for a
// count of 5 gain two zeros, and null becomes all silence.
AudioClip::Samples Fitted(AudioClip::Samples made, int64_t count) {
  const auto size = static_cast<size_t>(count);
  if (made && made->size() == size) return made;
  auto fitted = made ? std::vector<float>(made->begin(),
                                          made->begin() + static_cast<std::ptrdiff_t>(std::min(size, made->size())))
                     : std::vector<float>();
  fitted.resize(size, 0.0f);
  return std::make_shared<const std::vector<float>>(std::move(fitted));
}

}  // namespace

AudioClip::AudioClip(std::string clipName, std::vector<float> samples, int sampleRate)
    : AudioClip(std::move(clipName), std::make_shared<const std::vector<float>>(std::move(samples)), sampleRate) {}

// Null samples become an empty vector, so pcm_ is set and no source is needed. A rate of zero or
// less falls back to the default, since length() divides by it.
AudioClip::AudioClip(std::string clipName, Samples samples, int sampleRate)
    : pcm_(samples ? std::move(samples) : std::make_shared<const std::vector<float>>()),
      sampleCount_(static_cast<int64_t>(pcm_->size())),
      sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {
  name = std::move(clipName);
}

AudioClip::AudioClip(std::string clipName, int64_t sampleCount, int sampleRate, SampleSource source)
    : source_(std::move(source)),
      sampleCount_(std::max<int64_t>(0, sampleCount)),
      sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {
  name = std::move(clipName);
}

const AudioClip::Samples& AudioClip::pcm() const {
  if (!pcm_) {
    pcm_ = Fitted(source_ ? source_() : nullptr, sampleCount_);
    // Frees whatever the source captured; pcm_ is now non-null, so it is not needed again.
    source_ = nullptr;
  }
  return pcm_;
}

}  // namespace engine
