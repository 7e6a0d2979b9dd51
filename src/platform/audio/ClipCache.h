#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Finished clips kept in a folder of the data directory's cache, one file per clip
// (CacheFile), so a clip is synthesized once per recipe rather than once per run.
class ClipCache {
 public:
  // Larger than any clip of the game (a minute of samples).
  static constexpr uint64_t kMaxSamples = 60ull * 48000;

  explicit ClipCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

  // The samples stored for name under key, when there are exactly sampleCount of them.
  std::optional<std::vector<float>> Read(std::string_view name, uint64_t key, int64_t sampleCount) const;
  bool Write(std::string_view name, uint64_t key, std::span<const float> samples) const;

  // Empty for a name that could not be a plain file name of ours (kept out of the cache).
  std::filesystem::path PathOf(std::string_view name) const;

 private:
  std::filesystem::path directory_;
};

}  // namespace engine
