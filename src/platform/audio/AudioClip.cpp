/*
 * Stores clip samples behind a shared pointer; the vector constructor wraps its data and delegates
 * to the other.
 */
#include "platform/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string clipName, std::vector<float> samples, int sampleRate)
    : AudioClip(std::move(clipName), std::make_shared<const std::vector<float>>(std::move(samples)), sampleRate) {}

AudioClip::AudioClip(std::string clipName, std::shared_ptr<const std::vector<float>> samples, int sampleRate)
    : pcm_(samples ? std::move(samples) : std::make_shared<const std::vector<float>>()),
      sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {
  name = std::move(clipName);
}

}  // namespace engine
