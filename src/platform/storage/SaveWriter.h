#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class IWorker;
class SaveDisk;

// Takes a store's saves off the frame. The frame stages records (the newest
// value of each key wins); a staged record is copied and handed to a thread of
// its own at most once an interval, or at once on Flush, and turned into text
// and written there in the order handed. The frame never waits on the disk,
// save in WaitIdle, and a save between hand-overs allocates nothing.
//
// A failed write keeps every record it held staged and is tried again after a
// back-off that doubles up to a limit; the first failure of a run and the
// write that ends it are reported once each. Not thread-safe: every call comes
// from the one thread that saves. A browser page has no threads: there each
// hand-over is written at once, on the frame.
class SaveWriter {
 public:
  using Records = nlohmann::ordered_json;  // an object: key -> record
  // A saved record as its store keeps it: copied at hand-over, turned into
  // JSON on the writer's thread.
  class Record {
   public:
    virtual ~Record() = default;
    virtual nlohmann::ordered_json ToJson() = 0;
    virtual std::shared_ptr<Record> Copy() const = 0;
  };
  // Writes the records, every other key of the file kept; false on failure.
  // Runs on the writer's thread.
  using WriteJob = std::function<bool(const Records&)>;
  using Report = std::function<void(const std::string& line)>;

  // A file's text for a document: indented, bad UTF-8 replaced, a newline at the end.
  static std::string FileText(const Records& document);
  // A job writing the record staged under key as the whole of file.
  static WriteJob WholeFile(std::filesystem::path file, SaveDisk& disk, std::string key);

  static constexpr double kInterval = 1.0;  // seconds between two writes
  static constexpr double kFirstRetry = 1.0;
  static constexpr double kLongestRetry = 30.0;

  SaveWriter(WriteJob write, Report report, std::string fileName);
  // Writes what is staged and waits for it: nothing is lost at exit.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // newest is the store's, non-owning: it must stay until the writer ends
  // and hold the key's newest save whenever Tick, Flush or WaitIdle run.
  // A save that stages the same record again allocates nothing.
  void Stage(std::string_view key, const Record& newest);
  // The record as JSON, kept by the writer.
  void Stage(std::string_view key, nlohmann::ordered_json record);
  // Once a frame: hands the staged records over when the interval (or the
  // back-off after a failure) has passed. now: seconds, any steady origin.
  void Tick(double now);
  // Hands the staged records over now (scene change, focus loss).
  void Flush();
  // Flush, then wait until every write handed over has ended. True when
  // nothing is left unwritten.
  bool WaitIdle();

  // Staged since the last hand-over (or after a failed write).
  bool dirty();
  // Nothing staged and every write handed over seen to its end: a Tick would
  // do nothing. Reads two fields; no lock.
  bool idle() const { return !dirty_ && ended_ == handedOver_; }
  // Writes that reached the disk.
  int64_t writeCount();

 private:
  struct Shared;
  void HandOver();
  void Collect();
  void Ended(bool ok);

  WriteJob write_;
  Report report_;
  std::string fileName_;
  class JsonRecord;
  using Copies = std::vector<std::pair<std::string, std::shared_ptr<Record>>>;

  std::vector<std::pair<std::string, const Record*>> unwritten_;  // staged and not yet known on disk
  std::vector<std::pair<std::string, std::unique_ptr<JsonRecord>>> owned_;  // what Stage(key, json) keeps
  bool dirty_ = false;
  double now_ = 0.0;
  double due_ = 0.0;  // no hand-over before this (Tick)
  double retryIn_ = kFirstRetry;
  bool failing_ = false;
  uint64_t handedOver_ = 0;  // the number of the last hand-over
  uint64_t ended_ = 0;       // the number of the last hand-over whose end was collected
  int64_t writes_ = 0;
  std::shared_ptr<Shared> shared_;  // what the writer's thread reports back
  std::unique_ptr<IWorker> thread_;  // last: made on the first hand-over, joined first
};

}  // namespace engine
