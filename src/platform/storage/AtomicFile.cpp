/*
 * Replaces whole files through a temporary neighbour. The write path creates the parent
 * directories, fills and syncs the temporary file, renames it over the target and then syncs the
 * directory, in that order. If writing or renaming fails, the target is not touched and the
 * temporary file is removed. Reading loads the whole file as bytes.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure too, since retrying without progress could loop for ever.
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool WriteAndSync(const std::filesystem::path& path, std::string_view contents) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
  // close comes first in the condition so that the descriptor is released even when writing
  // failed.
  return ::close(fd) == 0 && ok;
}

// Makes the rename itself durable; a failure here does not undo the write.
void SyncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  // Appends to the name, so "a.json" becomes "a.json.tmp" in the same directory; rename cannot
  // cross file systems.
  temp += ".tmp";
  return temp;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temp = TempPathFor(path);
  if (!WriteAndSync(temp, contents)) {
    // remove would also delete an empty directory of that name, hence the check.
    if (std::filesystem::is_regular_file(temp, ec)) std::filesystem::remove(temp, ec);
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  SyncDirectory(path.parent_path());
  return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine
