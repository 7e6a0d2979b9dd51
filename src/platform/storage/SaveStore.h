#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/RecordVisitor.h"
#include "platform/storage/SaveWriter.h"

namespace engine {

class IClock;
class SaveDisk;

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
//
// Saves are written behind (SaveWriter): Save stages the record and returns;
// the files are written on a thread of their own at most once a second (Tick),
// at once on Flush, and before Load, HasKey and the store's end. What the game
// reads back is the record in memory, never the disk's timing.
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
  // Writing through disk (non-owning, outlives the store) instead of AtomicFile.
  SaveStore(const std::filesystem::path& directory, const IClock& clock, std::ostream& log, SaveDisk& disk);
  // Writes what is staged and waits for it.
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  bool HasKey(std::string_view key);

  // Stages the record under key, the other keys kept; it reaches the files
  // on a later Tick or Flush. Copied now (into the key's own copy, reused from
  // one save to the next, so a frame's save allocates nothing once the record
  // has its size): later changes to record are not part of this save. The
  // copy is turned into JSON on the writer's thread, or at Load in memory.
  template <SavedRecord T>
  void Save(std::string_view key, T& record) {
    StagedRecord& staged = StagedFor(key);
    auto* held = dynamic_cast<RecordSnapshot<T>*>(staged.snapshot.get());
    if (!held) {
      auto made = std::make_unique<RecordSnapshot<T>>();
      held = made.get();
      staged.snapshot = std::move(made);
    }
    held->record = record;
    Staged(staged);
  }

  // The frame's calls. Tick (now: seconds, any steady origin) writes what is
  // staged when a second has passed since the last write, or the back-off of
  // a failed one; Flush writes it now. Neither waits for the disk.
  void Tick(double now);
  void Flush();
  // Flush, then wait for every write; true when everything saved is on disk.
  // Exit, Load, HasKey and tests that read the files.
  bool WaitIdle();
  // Saved and not yet handed to the writer.
  bool dirty() const;
  // Nothing to write and no write under way: a Tick would do nothing.
  bool idle() const;
  // Writes of save.json that succeeded so far.
  int64_t writeCount() const;

  // The record under key, recovered from the mirror if need be; empty when
  // neither file holds it as an object. Waits for the writes staged before.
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
  // Saves so far, written or not: how tests see that an operation saved nothing.
  int64_t saveCount() const { return saveCount_; }

  // One line on the store's log ("save store: " + line): recoveries and
  // mended values, for whoever reads the run's output.
  void Report(const std::string& line) const;

 private:
  using Json = nlohmann::ordered_json;
  using Fields = std::function<void(RecordVisitor&)>;
  struct Reading;

  // The newest save of a key, as the record itself: copied into on each save
  // (strings and lists keep their room), turned into JSON only off the frame.
  using Snapshot = SaveWriter::Record;
  template <SavedRecord T>
  struct RecordSnapshot final : Snapshot {
    T record;
    Json ToJson() override {
      return WriteFields([this](RecordVisitor& f) { record.Fields(f); });
    }
    std::shared_ptr<Snapshot> Copy() const override { return std::make_shared<RecordSnapshot>(*this); }
  };
  struct StagedRecord {
    std::string key;
    std::unique_ptr<Snapshot> snapshot;
    bool unread = false;  // in memory: saved since memory_ last took it
  };

  static Json WriteFields(const Fields& fields);
  // The key's entry, made on its first save.
  StagedRecord& StagedFor(std::string_view key);
  void Staged(StagedRecord& staged);
  // In memory: the records saved since, into memory_.
  void TakeStaged();
  bool WriteRecords(const Json& records);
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
  SaveDisk* disk_ = nullptr;       // non-owning
  mutable std::mutex logMutex_;    // the writer reports from its thread
  Json memory_ = Json::object();   // the records of a store in memory
  int64_t saveCount_ = 0;
  std::vector<std::unique_ptr<StagedRecord>> staged_;  // one per key saved (few: a list); the writer points at them
  std::unique_ptr<SaveWriter> writer_;  // last: its thread uses all of the above; null in memory
};

}  // namespace engine
