#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SaveDisk;
class SaveWriter;

// A small store of named 32-bit integers (player switches and the like), kept
// in one JSON file of the data directory. Changes stay in memory until Save,
// which stages the whole file; it is written behind the frame (SaveWriter),
// atomically, on a later Tick, on Flush, and at the store's end.
class PreferenceStore {
 public:
  static constexpr const char* kFileName = "preferences.json";

  // In memory only: Save keeps nothing.
  PreferenceStore();
  // Reads directory/preferences.json; a missing or unreadable file is an empty
  // store. Writes through disk (non-owning, outlives the store).
  explicit PreferenceStore(const std::filesystem::path& directory);
  PreferenceStore(const std::filesystem::path& directory, SaveDisk& disk);
  // Writes what is staged and waits for it.
  ~PreferenceStore();
  PreferenceStore(PreferenceStore&&) noexcept;
  PreferenceStore& operator=(PreferenceStore&&) noexcept;

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  void SetInt(std::string_view key, int32_t value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // Stages every value as it is now; never waits on the disk.
  void Save();

  // The frame's calls (now: seconds, any steady origin): Tick writes what is
  // staged when a second has passed since the last write (or the back-off of
  // a failed one), Flush now. Neither waits.
  void Tick(double now);
  void Flush();
  // Flush, then wait for the writes; true when everything saved is on disk.
  bool WaitIdle();
  // Saved and not yet handed to the writer, or its write failed.
  bool dirty() const;
  // Nothing to write and no write under way: a Tick would do nothing.
  bool idle() const;

  // Empty for a store in memory.
  const std::filesystem::path& file() const { return file_; }

  // The store of the run. In memory until UseDirectory names the data directory
  // (the application does so at start, tests with a directory of their own).
  // The store it replaces writes what it staged first.
  static PreferenceStore& Shared();
  static void UseDirectory(const std::filesystem::path& directory);

 private:
  void Load();

  std::filesystem::path file_;
  std::map<std::string, int32_t, std::less<>> values_;
  std::unique_ptr<SaveWriter> writer_;  // null in memory
};

}  // namespace engine
