#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe writes for the stores of the data directory.
// Nothing here follows a link or waits on a FIFO or device put in a file's place.
class AtomicFile {
 public:
  // Every temporary file ends so; a name of the data directory that does is a leftover.
  static constexpr const char* kTempSuffix = ".tmp";
  // No file of the data directory comes near this; anything larger is not ours.
  static constexpr std::uintmax_t kMaxReadBytes = 1u << 20;

  // Writes a new temporary file beside path (created exclusively under a
  // unique name, never through a link), flushes it to disk, then renames it over
  // path, so a reader sees the old file or the new one, never half of one.
  // Creates missing parent directories. False on any failure; path is then left
  // as it was.
  static bool Write(const std::filesystem::path& path, std::string_view contents);
  // The file's bytes; empty, with the reason in error, when path is missing, is
  // not a regular file (a directory, FIFO, device or link), is larger than
  // maxBytes, or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path, std::string& error,
                                         std::uintmax_t maxBytes = kMaxReadBytes);
  static std::optional<std::string> Read(const std::filesystem::path& path);

  // Removes the temporary files a killed run left in directory (not below it);
  // links among them are removed, never followed. Returns how many went.
  static int RemoveStaleTemps(const std::filesystem::path& directory);
  static bool IsTemp(const std::filesystem::path& path);

  // Called after every Write that succeeded: where files live in memory (a
  // browser page), the listener copies them on to lasting storage. Null: none.
  using WriteListener = void (*)();
  static void SetWriteListener(WriteListener listener);
};

}  // namespace engine
