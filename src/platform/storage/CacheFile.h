#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A file of the data directory's cache: work made once (synthesized sounds, generated
// skeletons) and read back in later runs. A header names the format, the key of
// what the payload was made from and a checksum of the payload, so a file that is
// short, foreign, damaged or made from other inputs reads as a miss, and the next
// write replaces it. Writes are atomic (AtomicFile): a reader never sees half a file.
class CacheFile {
 public:
  // Bumped whenever the header's layout changes.
  static constexpr uint32_t kFormatVersion = 1;
  static constexpr size_t kHeaderBytes = 40;

  // The payload stored under key, when it is intact and at most maxBytes long.
  static std::optional<std::string> Read(const std::filesystem::path& path, uint64_t key, uint64_t maxBytes);
  static bool Write(const std::filesystem::path& path, uint64_t key, std::string_view payload);

  // 64-bit FNV-1a, for keys: chain calls through seed to hash several parts.
  static constexpr uint64_t kHashSeed = 0xcbf29ce484222325ull;
  static uint64_t Hash(std::string_view bytes, uint64_t seed = kHashSeed);
  // A name safe as one file name of the cache (letters, digits, '_' and '-').
  static bool PlainName(std::string_view name);
};

}  // namespace engine
