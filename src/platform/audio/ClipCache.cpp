#include "platform/audio/ClipCache.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/storage/AtomicFile.h"

namespace engine {

namespace {

constexpr std::array<char, 8> kMagic = {'T', 'R', 'C', 'L', 'I', 'P', '\0', '\n'};

// Little-endian on every platform we build for; the checksum catches a stranger.
struct Header {
  std::array<char, 8> magic;
  uint32_t version;
  uint32_t reserved;
  uint64_t key;
  uint64_t sampleCount;
  uint64_t checksum;
};
static_assert(sizeof(Header) == 40);

// FNV-1a over 64-bit words: a damaged or truncated file, not an attacker, is what it guards against.
uint64_t Checksum(const char* bytes, size_t size) {
  uint64_t h = 0xcbf29ce484222325ull;
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    h = (h ^ word) * 0x100000001b3ull;
  }
  for (; i < size; ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 0x100000001b3ull;
  return h;
}

bool PlainName(std::string_view name) {
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

}  // namespace

std::filesystem::path ClipCache::PathOf(std::string_view name) const {
  if (directory_.empty() || !PlainName(name)) return {};
  return directory_ / (std::string(name) + ".clip");
}

std::optional<std::vector<float>> ClipCache::Read(std::string_view name, uint64_t key, int64_t sampleCount) const {
  const std::filesystem::path path = PathOf(name);
  if (path.empty() || sampleCount < 0 || static_cast<uint64_t>(sampleCount) > kMaxSamples) return std::nullopt;
  const size_t bytes = static_cast<size_t>(sampleCount) * sizeof(float);
  std::string error;
  const std::optional<std::string> file = AtomicFile::Read(path, error, sizeof(Header) + bytes);
  if (!file || file->size() != sizeof(Header) + bytes) return std::nullopt;
  Header header;
  std::memcpy(&header, file->data(), sizeof(Header));
  const char* data = file->data() + sizeof(Header);
  if (header.magic != kMagic || header.version != kFormatVersion || header.key != key ||
      header.sampleCount != static_cast<uint64_t>(sampleCount) || header.checksum != Checksum(data, bytes))
    return std::nullopt;
  std::vector<float> samples(static_cast<size_t>(sampleCount));
  std::memcpy(samples.data(), data, bytes);
  return samples;
}

bool ClipCache::Write(std::string_view name, uint64_t key, std::span<const float> samples) const {
  const std::filesystem::path path = PathOf(name);
  if (path.empty() || samples.size() > kMaxSamples) return false;
  const size_t bytes = samples.size_bytes();
  std::string file(sizeof(Header) + bytes, '\0');
  std::memcpy(file.data() + sizeof(Header), samples.data(), bytes);
  const Header header{kMagic, kFormatVersion, 0, key, samples.size(), Checksum(file.data() + sizeof(Header), bytes)};
  std::memcpy(file.data(), &header, sizeof(Header));
  return AtomicFile::Write(path, file);
}

}  // namespace engine
