#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// A small store of named 32-bit integers (player switches and the like), kept
// in one JSON file of the data directory. Changes stay in memory until Save,
// which writes the whole file atomically.
class PreferenceStore {
 public:
  static constexpr const char* kFileName = "preferences.json";

  // In memory only: Save keeps nothing.
  PreferenceStore() = default;
  // Reads directory/preferences.json; a missing or unreadable file is an empty store.
  explicit PreferenceStore(const std::filesystem::path& directory);

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  void SetInt(std::string_view key, int32_t value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // False when the file could not be written; the file on disk is then unchanged.
  bool Save() const;

  // Empty for a store in memory.
  const std::filesystem::path& file() const { return file_; }

  // The store of the run. In memory until UseDirectory names the data directory
  // (the application does so at start, tests with a directory of their own).
  static PreferenceStore& Shared();
  static void UseDirectory(const std::filesystem::path& directory);

 private:
  void Load();

  std::filesystem::path file_;
  std::map<std::string, int32_t, std::less<>> values_;
};

}  // namespace engine
