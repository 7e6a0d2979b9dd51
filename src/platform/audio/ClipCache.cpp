/*
 * Stores a clip's samples as raw float bytes in one file per name, leaving the file format and key
 * to CacheFile. Read and Write both get their path from PathOf, whose empty result turns caching
 * off for that name.
 */
#include "platform/audio/ClipCache.h"

#include <cstring>
#include <string>

#include "platform/storage/CacheFile.h"

namespace engine {

std::filesystem::path ClipCache::PathOf(std::string_view name) const {
  if (directory_.empty() || !CacheFile::PlainName(name)) return {};
  return directory_ / (std::string(name) + ".clip");
}

std::optional<std::vector<float>> ClipCache::Read(std::string_view name, uint64_t key, int64_t sampleCount) const {
  const std::filesystem::path path = PathOf(name);
  // Checked before the multiplication, so the byte count stays bounded: at most 2,880,000 samples,
  // or 11,520,000 bytes.
  if (path.empty() || sampleCount < 0 || static_cast<uint64_t>(sampleCount) > kMaxSamples) return std::nullopt;
  const size_t bytes = static_cast<size_t>(sampleCount) * sizeof(float);
  const std::optional<std::string> payload = CacheFile::Read(path, key, bytes);
  if (!payload || payload->size() != bytes) return std::nullopt;
  std::vector<float> samples(static_cast<size_t>(sampleCount));
  std::memcpy(samples.data(), payload->data(), bytes);
  return samples;
}

bool ClipCache::Write(std::string_view name, uint64_t key, std::span<const float> samples) const {
  const std::filesystem::path path = PathOf(name);
  if (path.empty() || samples.size() > kMaxSamples) return false;
  return CacheFile::Write(path, key,
                          std::string_view(reinterpret_cast<const char*>(samples.data()), samples.size_bytes()));
}

}  // namespace engine
