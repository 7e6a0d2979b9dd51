#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe writes for the stores of the data directory.
class AtomicFile {
 public:
  // Writes path.tmp, flushes it to disk, then renames it over path, so a reader
  // sees the old file or the new one, never half of one. Creates missing parent
  // directories. False on any failure; path is then left as it was.
  static bool Write(const std::filesystem::path& path, std::string_view contents);
  // Empty when the file cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
  static std::filesystem::path TempPathFor(const std::filesystem::path& path);
};

}  // namespace engine
