#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/RecordVisitor.h"

namespace engine {

class IClock;

// The key-value save store: records by key, all kept in one JSON file of the
// data directory (save.json), with a mirror copy beside it (save.json.bak).
// Every save replaces both files atomically, the main file first, so a crash
// or power loss at any moment leaves each of them whole, old or new.
//
// Loading a key whose file is unreadable (torn, bad JSON, not a regular file,
// too large, or the key gone while the mirror has it) never throws the data
// away: the bad file is moved aside under a dated name
// (save.json.bad-20250307-180509), the mirror is taken instead and written back
// as the main file; only when no copy reads does the key count as absent.
// A record whose file reads but holds fields of the wrong type (or lacks fields
// the mirror has) is pieced together field by field: each readable field of
// the main file, else the mirror's value of it, else its default; the damaged
// file is still kept aside, and every field mended is reported. A good main file repairs a damaged
// or stale mirror.
class SaveStore {
 public:
  static constexpr const char* kFileName = "save.json";
  static constexpr const char* kBackupSuffix = ".bak";
  static constexpr const char* kBadSuffix = ".bad-";

  // In memory: nothing outlives the store. For runs without a data directory.
  SaveStore();
  // Rooted at directory (empty: in memory). The clock dates the files moved
  // aside; recoveries and write failures are reported as lines on log.
  // Both are non-owning and must outlive the store.
  SaveStore(const std::filesystem::path& directory, const IClock& clock, std::ostream& log);
  SaveStore(const std::filesystem::path& directory, const IClock& clock);

  bool HasKey(std::string_view key) const;

  // Writes the record under key, keeping the other keys. False when the main
  // file could not be written; the files on disk are then as they were.
  template <SavedRecord T>
  bool Save(std::string_view key, T& record) {
    return SaveFields(key, [&record](RecordVisitor& f) { record.Fields(f); });
  }

  // The record under key, recovered from the mirror if need be; empty when
  // neither file holds it as an object.
  template <SavedRecord T>
  std::optional<T> Load(std::string_view key) {
    T record;
    const bool found = LoadFields(
        key, [&record](RecordVisitor& f) { record.Fields(f); }, [&record] { record = T(); });
    return found ? std::optional<T>(std::move(record)) : std::nullopt;
  }

  // Empty for a store in memory.
  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path backupFile() const;
  // Successful saves so far: how tests see that an operation saved nothing.
  int64_t saveCount() const { return saveCount_; }

  // One line on the store's log ("save store: " + line): recoveries and
  // mended values, for whoever reads the run's output.
  void Report(const std::string& line) const;

 private:
  using Json = nlohmann::ordered_json;
  using Fields = std::function<void(RecordVisitor&)>;
  struct Reading;

  bool SaveFields(std::string_view key, const Fields& fields);
  bool LoadFields(std::string_view key, const Fields& fields, const std::function<void()>& reset);
  Reading Examine(const std::filesystem::path& path, std::string_view key) const;
  void KeepPieced(const std::string& key, Reading& main, Reading& copy, const Fields& fields);
  std::optional<Json> ReadDocument(const std::filesystem::path& path) const;
  Json DocumentToSaveInto();
  bool WriteBoth(const std::string& text);
  void MoveAside(const std::filesystem::path& path, const std::string& why);
  void RepairBackup(const std::string& mainText);

  std::filesystem::path file_;
  const IClock* clock_ = nullptr;  // non-owning; null in memory
  std::ostream* log_ = nullptr;    // non-owning
  Json memory_ = Json::object();   // the records of a store in memory
  int64_t saveCount_ = 0;
};

}  // namespace engine
