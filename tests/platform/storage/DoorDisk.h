#pragma once
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/SaveDisk.h"

// The real disk behind a door that can slow, fail or hold the writes of one
// file (by name); every other file passes straight through. Remembers the text
// of each write of that file that reached the disk.
class DoorDisk final : public engine::SaveDisk {
  template <class F>
  auto With(F&& f) {
    const std::lock_guard lock(mutex_);
    return f();
  }

 public:
  explicit DoorDisk(std::string fileName) : fileName_(std::move(fileName)) {}

  bool Write(const std::filesystem::path& path, std::string_view text) override {
    if (path.filename() != fileName_) return engine::AtomicFile::Write(path, text);
    std::unique_lock lock(mutex_);
    ++attempts_;
    waiting_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !held_; });
    waiting_ = false;
    if (delay_.count() > 0) std::this_thread::sleep_for(delay_);
    if (failuresLeft_ > 0) {
      --failuresLeft_;
      return false;
    }
    if (!engine::AtomicFile::Write(path, text)) return false;
    written_.emplace_back(text);
    return true;
  }

  void Slow(std::chrono::milliseconds delay) { With([&] { delay_ = delay; }); }
  void Fail(int times) { With([&] { failuresLeft_ = times; }); }
  void Hold() { With([&] { held_ = true; }); }
  void Release() {
    With([&] { held_ = false; });
    changed_.notify_all();
  }
  // Until a write waits at the closed door.
  bool AwaitHeldWrite() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return waiting_; });
  }
  int attempts() { return With([&] { return attempts_; }); }
  std::vector<std::string> written() { return With([&] { return written_; }); }

 private:
  const std::string fileName_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::chrono::milliseconds delay_{0};
  int failuresLeft_ = 0;
  bool held_ = false, waiting_ = false;
  int attempts_ = 0;
  std::vector<std::string> written_;
};

// Waits for what a writer's thread does on its own time.
template <class F>
bool Eventually(F&& done, std::chrono::milliseconds within = std::chrono::seconds(10)) {
  for (auto until = std::chrono::steady_clock::now() + within; std::chrono::steady_clock::now() < until;) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}
