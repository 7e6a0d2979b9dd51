/*
 * Replaces files whole and reads them up to a size limit, working on raw descriptors so that the
 * checks apply to the very file that was opened. Write runs CreateTemp, WriteAndSync, rename and
 * SyncDirectory in that order: the contents reach the disk before the final name points at them.
 * Read opens first and inspects the descriptor afterwards. The write listener is one pointer for
 * the whole process, kept without a lock.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace engine {

namespace fs = std::filesystem;

namespace {

AtomicFile::WriteListener writeListener = nullptr;

bool WriteAll(int fd, std::string_view data) {
  // A write may take fewer bytes than offered: if 4 of 10 are taken, the next turn offers the
  // other 6. A result of 0 counts as failure, so the loop cannot spin.
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string RandomTag() {
  static std::mt19937_64 random{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
  static constexpr char kDigits[] = "0123456789abcdef";
  uint64_t bits = random();
  std::string tag(12, '0');
  // Four bits per digit, lowest first: twelve digits use 48 of the 64 bits.
  for (char& c : tag) {
    c = kDigits[bits & 15];
    bits >>= 4;
  }
  return tag;
}

// A new file beside path that nobody else can have opened: O_EXCL refuses any
// name that exists, a link included, so the write never lands in a link's target.
int CreateTemp(const fs::path& path, std::string& temp) {
  // Only a name already taken is worth another tag; other errors go straight back to the caller.
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = path.string() + "." + RandomTag() + AtomicFile::kTempSuffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAndSync(int fd, std::string_view contents) {
  const bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
  // The close stands first so that it runs even after a failed write, and its own error also fails
  // the whole.
  return ::close(fd) == 0 && ok;
}

// Makes the rename itself durable; a failure here does not undo the write.
void SyncDirectory(const fs::path& dir) {
  // A bare file name has an empty parent, which means the current directory.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string TooLarge(std::uintmax_t limit) { return "is larger than " + std::to_string(limit) + " bytes"; }

// Reads at most limit + 1 bytes, so a file that grows while read is still caught.
bool ReadUpTo(int fd, std::uintmax_t limit, std::string& text) {
  char buffer[1 << 14];
  // The limit is tested between reads of up to 16384 bytes, so text may end up past it; the caller
  // compares the final size.
  while (text.size() <= limit) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool AtomicFile::Write(const fs::path& path, std::string_view contents) {
  std::error_code ec;
  // An error here is not checked, since CreateTemp then fails in the missing directory.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  std::string temp;
  const int fd = CreateTemp(path, temp);
  if (fd < 0) return false;
  // The rename is reached only after write, flush and close succeeded. The temporary file lies in
  // the same directory, as a rename cannot cross file systems.
  if (!WriteAndSync(fd, contents) || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(path.parent_path());
  if (writeListener) writeListener();
  return true;
}

void AtomicFile::SetWriteListener(WriteListener listener) { writeListener = listener; }

std::optional<std::string> AtomicFile::Read(const fs::path& path, std::string& error, std::uintmax_t maxBytes) {
  // Non-blocking: opening a FIFO must not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // With O_NOFOLLOW, a link as the last path component makes the open fail with ELOOP.
    error = errno == ELOOP ? "is a link" : std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    error = std::string("is ") + KindOf(info.st_mode);
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    error = TooLarge(maxBytes);
  } else if (!ReadUpTo(fd, maxBytes, text)) {
    error = std::strerror(errno);
  } else if (text.size() > maxBytes) {
    error = TooLarge(maxBytes);
  }
  ::close(fd);
  // The error text doubles as the failure flag, so callers must pass it in empty.
  if (!error.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> AtomicFile::Read(const fs::path& path) {
  std::string error;
  return Read(path, error);
}

bool AtomicFile::IsTemp(const fs::path& path) {
  const std::string name = path.filename().string();
  const std::string_view suffix = kTempSuffix;
  // Strictly longer than the suffix: a file named just ".tmp" does not count.
  return name.size() > suffix.size() && name.ends_with(suffix);
}

int AtomicFile::RemoveStaleTemps(const fs::path& directory) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    // Looks at the entry itself, so a link is seen as a link and not as its target.
    const fs::file_type type = it->symlink_status(ec).type();
    if (!IsTemp(it->path()) || (type != fs::file_type::regular && type != fs::file_type::symlink)) continue;
    if (fs::remove(it->path(), ec)) ++removed;
  }
  return removed;
}

}  // namespace engine
