/*
 * Supplies one process-wide disk, built on first use, that hands each write to AtomicFile::Write
 * and returns its result.
 */
#include "platform/storage/SaveDisk.h"

#include "platform/storage/AtomicFile.h"

namespace engine {

namespace {

class AtomicDisk final : public SaveDisk {
 public:
  bool Write(const std::filesystem::path& path, std::string_view text) override { return AtomicFile::Write(path, text); }
};

}  // namespace

SaveDisk& SaveDisk::Atomic() {
  static AtomicDisk disk;
  return disk;
}

}  // namespace engine
