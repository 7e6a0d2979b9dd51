#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Where the save store's files are written: the real disk in the game, slow,
// failing or blocking stand-ins in tests. Called from the store's writer
// thread as well as the thread that loads.
class SaveDisk {
 public:
  virtual ~SaveDisk() = default;
  // Replaces path with text whole; false when it could not (path is then as it was).
  virtual bool Write(const std::filesystem::path& path, std::string_view text) = 0;

  // AtomicFile::Write: temporary file, fsync, rename, fsync of the directory.
  static SaveDisk& Atomic();
};

}  // namespace engine
