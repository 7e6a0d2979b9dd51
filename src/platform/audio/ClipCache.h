#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Finished clips kept on disk between runs, one file per clip in a folder of the
// data directory, so a clip is synthesized once per recipe rather than once per run.
// A file carries the key of the recipe it was made from and a checksum of its
// samples; one that is short, foreign, damaged or made from another recipe is a
// miss, and the next write replaces it. Writes are atomic: a reader never sees half
// a file.
class ClipCache {
 public:
  // Bumped whenever the file layout or the meaning of a key changes.
  static constexpr uint32_t kFormatVersion = 1;
  // Larger than any clip of the game (a minute of samples).
  static constexpr uint64_t kMaxSamples = 60ull * 48000;

  explicit ClipCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

  // The samples stored for name under key, when there are exactly sampleCount of them.
  std::optional<std::vector<float>> Read(std::string_view name, uint64_t key, int64_t sampleCount) const;
  bool Write(std::string_view name, uint64_t key, std::span<const float> samples) const;

  // Empty for a name that could not be a plain file name of ours (kept out of the cache).
  std::filesystem::path PathOf(std::string_view name) const;
  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
};

}  // namespace engine
