/*
 * Puts a fixed header before a payload and stores both as one file. Write fills the header and
 * hands the whole image to AtomicFile; Read returns the payload alone, and only when magic,
 * version, key, length and checksum agree. Both sides use Checksum, so changing how it computes
 * turns existing files into misses.
 */
#include "platform/storage/CacheFile.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/storage/AtomicFile.h"

namespace engine {

namespace {

constexpr std::array<char, 8> kCacheMagic = {'T', 'R', 'C', 'A', 'C', 'H', 'E', '\n'};
constexpr uint64_t kFnvPrime = 0x100000001b3ull;

// Little-endian on every platform we build for; the checksum catches a stranger.
struct CacheHeader {
  std::array<char, 8> magic;
  uint32_t version;
  uint32_t reserved;
  uint64_t key;
  uint64_t payloadBytes;
  uint64_t checksum;
};
// The header is copied as raw bytes, so it must have no padding: 8 + 4 + 4 + 8 + 8 + 8 = 40.
static_assert(sizeof(CacheHeader) == CacheFile::kHeaderBytes);

// FNV-1a over 64-bit words, eight times quicker than bytewise on megabytes of samples:
// a damaged or truncated file, not an attacker, is what it guards against.
uint64_t Checksum(std::string_view bytes) {
  uint64_t h = CacheFile::kHashSeed;
  size_t i = 0;
  // Twenty bytes make two words; the last four go through Hash, which continues from h.
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    h = (h ^ word) * kFnvPrime;
  }
  return CacheFile::Hash(bytes.substr(i), h);
}

}  // namespace

uint64_t CacheFile::Hash(std::string_view bytes, uint64_t seed) {
  uint64_t h = seed;
  // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and the hash
  // would differ between platforms.
  for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * kFnvPrime;
  return h;
}

bool CacheFile::PlainName(std::string_view name) {
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::optional<std::string> CacheFile::Read(const std::filesystem::path& path, uint64_t key, uint64_t maxBytes) {
  std::string error;
  // The header is added to the limit, so maxBytes counts payload only.
  std::optional<std::string> file = AtomicFile::Read(path, error, kHeaderBytes + maxBytes);
  if (!file || file->size() < kHeaderBytes) return std::nullopt;
  CacheHeader header;
  std::memcpy(&header, file->data(), kHeaderBytes);
  const std::string_view payload = std::string_view(*file).substr(kHeaderBytes);
  if (header.magic != kCacheMagic || header.version != kFormatVersion || header.key != key ||
      header.payloadBytes != payload.size() || header.checksum != Checksum(payload))
    return std::nullopt;
  file->erase(0, kHeaderBytes);
  return file;
}

bool CacheFile::Write(const std::filesystem::path& path, uint64_t key, std::string_view payload) {
  const CacheHeader header{kCacheMagic, kFormatVersion, 0, key, payload.size(), Checksum(payload)};
  std::string file(kHeaderBytes, '\0');
  std::memcpy(file.data(), &header, kHeaderBytes);
  file.append(payload);
  return AtomicFile::Write(path, file);
}

}  // namespace engine
